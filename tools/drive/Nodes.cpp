/*
 * Turns the selectors of a journey into nodes of the live tree and reads back what those nodes
 * show. A path is resolved one segment at a time: each segment gives its candidates in order of
 * preference, and the next candidate is tried when the rest of the path leads nowhere. The same
 * tests for visibility and text serve the search, the tree dump and the state that conditions
 * compare. Results are plain pointers or references into the tree, which goes on owning the nodes.
 */
#include "tools/drive/Nodes.h"

#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"

namespace drive {

using namespace engine;

namespace {

using Nodes = std::vector<Node*>;

template <class T>
const T* as(const Node& node) {
    return dynamic_cast<const T*>(&node);
}

Nodes childrenOf(const Node& node) {
    Nodes children;
    for (const NodePtr& child : node.getChildren()) children.push_back(child.get());
    return children;
}

// Appends the given nodes, then all their children, then all grandchildren. The level is its own
// queue and grows during the loop, so it is walked by index: a push may reallocate it and would
// invalidate an iterator.
void appendBreadthFirst(Nodes level, Nodes& all) {
    for (std::size_t i = 0; i < level.size(); ++i) {
        for (const NodePtr& child : level[i]->getChildren()) level.push_back(child.get());
    }
    all.insert(all.end(), level.begin(), level.end());
}

/// Everything below a node, in the order in which a selector prefers it.
Nodes searchOrder(const Node& root) {
    Nodes all;
    // Below an ordinary node the children are searched together as one level. For a root without a
    // parent, each layer's whole subtree comes before the next layer, last child first, so that a
    // deep node in the front dialog beats a shallow one behind it.
    if (root.getParent()) {
        appendBreadthFirst(childrenOf(root), all);
    } else {
        for (const NodePtr& layer : root.getChildren() | std::views::reverse) {
            appendBreadthFirst({layer.get()}, all);
        }
    }
    // The partition has to be stable to keep the search order within both groups: A hidden, B
    // shown, C hidden, D shown becomes B, D, A, C.
    std::ranges::stable_partition(all, [](const Node* node) { return isShown(*node); });
    return all;
}

// Numbers count from 1; zero, negative numbers and those past the end give null.
Node* nth(const Nodes& nodes, int number) {
    return number >= 1 && number <= std::ssize(nodes) ? nodes[number - 1] : nullptr;
}

// For lists and tables the number is the index of an item, not of a child: `list/2` asks for
// getItem(1).
Node* itemOf(const Node& node, int number) {
    if (const auto* list = as<ListView>(node)) return list->getItem(number - 1);
    if (const auto* table = as<TableView>(node)) return table->getRow(number - 1);
    return nth(childrenOf(node), number);
}

Nodes follow(const Node& from, std::string_view segment) {
    // Integers are tried before names, so a node whose name is a number cannot be reached by that
    // name.
    if (const auto number = nxq::toInteger<int>(nxq::parseNumber(segment))) {
        Node* item = itemOf(from, *number);
        return item ? Nodes{item} : Nodes{};
    }
    const auto mark = segment.find('#');
    Nodes named = searchOrder(from);
    std::erase_if(named, [&](Node* node) { return node->getName() != segment.substr(0, mark); });
    if (mark == std::string_view::npos) return named;
    // Counts in search order, shown nodes first. With A hidden and B and C shown, all of one name,
    // #1 is B, #2 is C and #3 is A, so the numbers shift when visibility changes.
    Node* chosen = nth(named, Words(segment.substr(mark + 1)).integer());
    return chosen ? Nodes{chosen} : Nodes{};
}

Node* resolve(Node& from, std::string_view path) {
    const auto slash = path.find('/');
    // Backtracks: for `pack/list` with two nodes named pack, the second is tried if the first has
    // no list below it. A segment with a number leaves one candidate at most.
    for (Node* match : follow(from, path.substr(0, slash))) {
        if (slash == std::string_view::npos) return match;
        if (Node* found = resolve(*match, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Keeps hundredths, so that 12.3456 reads as 12.35 and a journey can state the value in short
// form.
double rounded(float value) {
    return std::round(value * 100.0) / 100;
}

void describe(const Node& node, int depth, std::string& out) {
    const auto text = textOf(node);
    const bool listed = !node.getName().empty() || text;
    if (listed) {
        const Rect box = node.getWorldTransform().apply(node.getContentRect());
        out +=
            fmt::format("{:{}}{} ({:.0f},{:.0f} {:.0f}x{:.0f}){}{}\n", "", 2 * depth,
                        node.getName(), box.x, box.y, box.width, box.height,
                        text ? fmt::format(" \"{}\"", *text) : "", isShown(node) ? "" : " hidden");
    }
    // A hidden node still gets its own line, but nothing below it is printed.
    if (!isShown(node)) return;
    // Only a node that printed a line indents its children; those of an unnamed container stay at
    // the container's own depth.
    for (const NodePtr& child : node.getChildren()) describe(*child, depth + listed, out);
}

}  // namespace

// Members are initialized in the order of their declaration, so the kind of the next word is
// looked at before word() takes it.
Selector::Selector(Words& words) : _byText(words.nextIsText()), _name(words.word()) {}

Node* Selector::find(Node& scene) const {
    if (!_byText) return resolve(scene, _name);
    // Only a shown node whose whole text is equal will do, whereas a path can also end at a hidden
    // node.
    for (Node* node : searchOrder(scene)) {
        if (isShown(*node) && textOf(*node) == _name) return node;
    }
    return nullptr;
}

Node& Selector::require(Node& scene) const {
    Node* node = find(scene);
    if (!node) throw Failure(fmt::format("there is no \"{}\"", _name));
    return *node;
}

// Walks up to the root, so one hidden ancestor is enough to hide the node. A scale of zero on a
// single axis counts as flat.
bool isShown(const Node& node) {
    const bool flat = node.getScale().x == 0 || node.getScale().y == 0;
    if (!node.isVisible() || node.getOpacity() == 0 || flat) return false;
    return !node.getParent() || isShown(*node.getParent());
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = as<Label>(node)) return label->getString();
    if (const auto* digits = as<CharMapLabel>(node)) return digits->getString();
    if (const auto* field = as<TextField>(node)) return field->getString();
    return std::nullopt;
}

std::vector<std::string> shownTexts(const Node& root) {
    std::vector<std::string> texts;
    if (!isShown(root)) return texts;
    if (const auto text = textOf(root)) texts.push_back(*text);
    for (const NodePtr& child : root.getChildren()) {
        std::ranges::move(shownTexts(*child), std::back_inserter(texts));
    }
    return texts;
}

// The first keys are there for every node; the others depend on its type. A loading bar's percent
// is rounded to a whole number, so 49.6 reads as 50.
nxq::Value stateOf(const Node& node) {
    nxq::Value state{{"shown", isShown(node)},
                     {"x", rounded(node.getPosition().x)},
                     {"y", rounded(node.getPosition().y)},
                     {"width", rounded(node.getContentSize().width)},
                     {"height", rounded(node.getContentSize().height)},
                     {"scaleX", rounded(node.getScale().x)},
                     {"scaleY", rounded(node.getScale().y)},
                     {"opacity", node.getOpacity()},
                     {"children", node.getChildren().size()}};
    if (const auto text = textOf(node)) state["text"] = *text;
    if (const auto* widget = as<Widget>(node)) {
        state["bright"] = widget->isBright();
        state["enabled"] = widget->isEnabled();
    }
    if (const auto* bar = as<LoadingBar>(node)) state["percent"] = std::lround(bar->getPercent());
    if (const auto* slider = as<Slider>(node)) state["percent"] = slider->getPercent();
    if (const auto* box = as<CheckBox>(node)) state["selected"] = box->isSelected();
    if (const auto* list = as<ListView>(node)) state["items"] = list->getItemCount();
    if (const auto* table = as<TableView>(node)) state["items"] = table->getRowCount();
    if (const auto* sprite = as<Sprite>(node)) {
        state["shader"] = sprite->getShader() ? sprite->getShader()->getName() : "";
    }
    return state;
}

std::string describeTree(const Node& root) {
    std::string out;
    describe(root, 0, out);
    return out;
}

}  // namespace drive
