/*
 * Builds a tree of nodes and its timeline from a layout file. `load` and `require` both lead to
 * `instantiate`, which fetches the parsed document from the cache and lets `build` descend through
 * the elements: attributes first, then children, then the keys as tracks. The same `Property`
 * entries serve starting attributes and keys, except `IMAGE`, which is used here for keys alone.
 * Errors travel as `std::runtime_error`: `require` adds the path, and `load` reports the result
 * and gives null.
 */
#include "engine/layout/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/gfx/Sprite.h"
#include "engine/layout/NodeFactory.h"
#include "engine/layout/Track.h"
#include "engine/text/Label.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// Bounds the recursion of `build`. The root has depth 0, so an element at depth 64 is still built
// and one at 65 throws.
constexpr int MAX_DEPTH = 64;

/// The layouts read last, since a list makes many of one. A document stays whole for as long as a
/// layout is being built from it, even once the cache has let go of it.
class DocumentCache : public Singleton<DocumentCache> {
public:
    using Document = std::shared_ptr<const pugi::xml_document>;

    static constexpr std::size_t KEPT = 32;

    Document get(std::string_view path) {
        const auto file = Files::getInstance().resolve(path);
        if (!file) throw std::runtime_error("no such file");
        // Keyed by the resolved file, so different paths that resolve to the same one share a
        // document.
        auto found = _documents.find(*file);
        if (found == _documents.end()) {
            // Parsing comes before the eviction, so a damaged file throws without costing the
            // cache an entry.
            Document document = parse(*file);
            if (_documents.size() == KEPT) {
                _documents.erase(std::ranges::min_element(
                    _documents, {}, [](const auto& entry) { return entry.second.lastUse; }));
            }
            found = _documents.emplace(*file, Entry{std::move(document)}).first;
        }
        // A counter and not a clock, so no two uses tie. A new entry starts at 0 and is stamped
        // here, before another eviction could pick it as the oldest.
        found->second.lastUse = ++_uses;
        return found->second.document;
    }

    void clear() { _documents.clear(); }

private:
    struct Entry {
        Document document;
        std::uint64_t lastUse = 0;
    };

    static Document parse(const Path& file) {
        auto document = std::make_shared<pugi::xml_document>();
        const auto result = document->load_file(file.c_str());
        if (!result) throw std::runtime_error(result.description());
        if (!document->child("layout")) throw std::runtime_error("not a layout");
        return document;
    }

    std::map<Path, Entry> _documents;
    std::uint64_t _uses = 0;
};

/// An attribute that both a node and its keys may have.
template <class T>
struct Property {
    const char* name;
    void (*set)(Node&, const T&);
    /// Stands in where the attribute itself is absent.
    const char* shorthand = name;

    // The attribute's own name wins over the shorthand: with scale 2 and scaleX 3, x is scaled by
    // 3 and y by 2. Null means that the element has neither.
    const char* nameIn(const Element& element) const {
        if (element.has(name)) return name;
        return element.has(shorthand) ? shorthand : nullptr;
    }
};

/// A text's colour is its own and not a tint, which would darken its outline too.
void setColor(Node& node, const Color& color) {
    if (auto* label = dynamic_cast<Label*>(&node)) return label->setTextColor(color);
    if (auto* field = dynamic_cast<TextField*>(&node)) return field->setTextColor(color);
    node.setColor(color);
}

void setImage(Node& node, const SpriteFrame& frame) {
    // A node that is not a sprite ignores the image, and a sprite already showing the frame is
    // left alone.
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->getSpriteFrame() != frame) sprite->setSpriteFrame(frame);
}

// Both scale entries share one shorthand, so a single "scale" sets both or, in a key, feeds two
// tracks. Opacity is read as a float and rounded: 127.5 becomes 128.
constexpr Property<float> NUMBERS[] = {
    {"x", [](Node& node, const float& x) { node.setPositionX(x); }},
    {"y", [](Node& node, const float& y) { node.setPositionY(y); }},
    {"scaleX", [](Node& node, const float& scale) { node.setScaleX(scale); }, "scale"},
    {"scaleY", [](Node& node, const float& scale) { node.setScaleY(scale); }, "scale"},
    {"rotation", [](Node& node, const float& degrees) { node.setRotation(degrees); }},
    {"opacity",
     [](Node& node, const float& value) { node.setOpacity(static_cast<int>(std::lround(value))); }},
};
constexpr Property<Color> COLOR{"color", setColor};
constexpr Property<SpriteFrame> IMAGE{"image", setImage};
constexpr Property<bool> VISIBLE{"visible", [](Node& node, const bool& visible) {
                                     if (node.isVisible() != visible) node.setVisible(visible);
                                 }};

template <class T>
T read(const Element& element, const char* name) {
    // Callers have found `name` on the element already, so the readers' fallbacks do not come into
    // play. A new property type needs its own branch here.
    if constexpr (std::same_as<T, float>) return element.number(name);
    if constexpr (std::same_as<T, bool>) return element.flag(name);
    if constexpr (std::same_as<T, Color>) return element.color(name);
    if constexpr (std::same_as<T, SpriteFrame>) return element.picture(name);
}

template <class T>
void setProperty(Node& node, const Element& element, const Property<T>& property) {
    // An absent attribute leaves the node as `makeNode` or its constructor set it up.
    if (const char* name = property.nameIn(element)) property.set(node, read<T>(element, name));
}

void setCommonAttributes(Node& node, const Element& element) {
    // Unlike the properties below, name, tag and z are set even when absent, to empty, `NO_TAG`
    // and 0.
    node.setName(element.text("name"));
    node.setTag(element.integer("tag", Node::NO_TAG));
    node.setLocalZOrder(element.integer("z"));
    if (element.has("anchor")) node.setAnchorPoint(element.point("anchor"));
    // The side that a text leaves out follows its words, so it must not be pinned here.
    if (element.kind() != "text" && (element.has("width") || element.has("height"))) {
        // A missing side keeps the node's present one: a 100 by 40 node given only width 200
        // becomes 200 by 40.
        node.setContentSize(element.size(node.getContentSize()));
    }
    for (const auto& property : NUMBERS) setProperty(node, element, property);
    setProperty(node, element, COLOR);
    setProperty(node, element, VISIBLE);
}

template <class T>
void addTrack(Timeline& timeline, const NodePtr& node, const std::vector<Element>& keys,
              const Property<T>& property) {
    std::vector<typename KeyTrack<T>::Key> own;
    for (const Element& key : keys) {
        // A key counts only for the properties it names. If frame 0 gives x and frame 10 only y,
        // the track for x has the single key at 0.
        if (const char* name = property.nameIn(key)) {
            own.push_back({key.integer("frame"), key.choice<Ease>("ease"), read<T>(key, name)});
        }
    }
    // Without keys there is no track, so the starting value is not animated.
    if (own.empty()) return;
    timeline.addTrack(node, std::make_shared<KeyTrack<T>>(std::move(own), property.set));
}

// All depths add to the one timeline of the layout, whichever node an event or key stands under.
void build(Timeline& timeline, const NodePtr& node, const Element& element, int depth) {
    if (depth > MAX_DEPTH) throw std::runtime_error("nested too deeply");
    setCommonAttributes(*node, element);

    std::vector<Element> keys;
    for (const Element& part : element.children()) {
        if (part.kind() == "key") {
            keys.push_back(part);
        } else if (part.kind() == "event") {
            timeline.addEvent(part.integer("frame"), part.text("name"));
        } else {
            const NodePtr child = makeNode(part);
            // The child is finished, with everything below it, before it is attached to its
            // parent.
            build(timeline, child, part, depth + 1);
            addContent(*node, child);
        }
    }

    // The keys are complete only after the loop, since they may stand between child elements.
    // Tracks of descendants are therefore added before the node's own.
    for (const auto& property : NUMBERS) addTrack(timeline, node, keys, property);
    addTrack(timeline, node, keys, COLOR);
    addTrack(timeline, node, keys, VISIBLE);
    addTrack(timeline, node, keys, IMAGE);
}

LayoutPtr instantiate(std::string_view path) {
    // Elements are mere handles into the document, so this pointer must be held until the building
    // is done.
    const DocumentCache::Document document = DocumentCache::getInstance().get(path);
    const Element root(document->document_element());
    auto layout = create<Layout>(std::string(path));
    Timeline& timeline = layout->getTimeline();
    timeline.setDuration(root.integer("duration"));
    build(timeline, layout, root, 0);
    // Comes after `build`, when all tracks and events are in place. Any value starts the timeline,
    // but only "loop" passes true.
    if (root.has("autoplay")) timeline.play(root.text("autoplay") == "loop");
    return layout;
}

}  // namespace

LayoutPtr Layout::load(std::string_view path) {
    try {
        return require(path);
    } catch (const std::runtime_error& error) {
        reportError(error.what());
        return nullptr;
    }
}

LayoutPtr Layout::require(std::string_view path) {
    try {
        return instantiate(path);
    } catch (const std::runtime_error& error) {
        // Messages such as "no such file" do not say which layout failed, so the path is added
        // here.
        throw std::runtime_error(fmt::format("cannot load layout {}: {}", path, error.what()));
    }
}

void Layout::clearCache() {
    // Layouts already built are untouched, and a document still in use lives until its last holder
    // lets go.
    DocumentCache::getInstance().clear();
}

}  // namespace engine
