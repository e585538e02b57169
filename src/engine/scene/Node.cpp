/*
 * Keeps a tree of nodes, tells them when they enter, leave or are removed, advances their actions
 * and draws them from back to front. A parent owns its children through shared pointers sorted by
 * z-order, while a child holds a bare pointer back, which the parent's destructor clears. Adding,
 * removing and reordering rely on extractFromParent and insertChild to keep both sides in step.
 * Notices and actions may change the tree under the code that calls them, so it checks again what
 * still holds. Changes of place drop the cached transform, which getTransform rebuilds on demand.
 */
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Director.h"
#include "engine/Errors.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"

namespace engine {

// Shared, so that `animate` still holds a run, and can see `over`, after the action itself has
// emptied the list.
struct Node::ActionRun {
    Action::Run run;
    bool over = false;
};

Node::~Node() {
    for (const NodePtr& child : _children) child->_parent = nullptr;
}

void Node::adopt(NodePtr child, std::optional<int> zOrder) {
    if (!child) throw std::invalid_argument(fmt::format("no node to add to \"{}\"", _name));
    if (isWithin(*child)) throw std::invalid_argument("a node cannot be its own descendant");

    if (child->_parent) child->extractFromParent();
    // The z-order must be set before the insertion, which sorts by it. The running state comes
    // last, so that onEnter finds the parent in place; a move between two running parents sends no
    // notice.
    if (zOrder) child->_zOrder = *zOrder;
    insertChild(child);
    child->setRunning(_running);
}

void Node::insertChild(NodePtr child) {
    child->_parent = this;
    // The place after all equals: among z-orders 0, 0 and 5 a new 0 goes to index 2.
    const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder);
    _children.insert(place, std::move(child));
}

NodePtr Node::extractFromParent() {
    // The parent may hold the last owning pointer, so this one must exist before the erasure.
    // Callers check first that there is a parent.
    NodePtr self = shared_from_this();
    std::erase(std::exchange(_parent, nullptr)->_children, self);
    return self;
}

void Node::removeFromParent() {
    if (!_parent) return;
    // The node is detached before any notice, so onExit and onRemoved find no parent, and `self`
    // keeps it alive to the end of the method.
    const NodePtr self = extractFromParent();
    if (auto* director = Context::find<Director>()) director->releaseLater(self);
    setRunning(false);
    notifyRemoved();
}

void Node::removeAllChildren() {
    for (const NodePtr& child : std::vector(_children)) {
        if (child->_parent == this) child->removeFromParent();
    }
}

// The notices may change the tree, so both walk a copy of the children.
void Node::setRunning(bool running) {
    if (_running == running) return;
    _running = running;
    callSafely(running ? &Node::onEnter : &Node::onExit, this);
    for (const NodePtr& child : std::vector(_children)) {
        // onEnter or onExit may have flipped the state or moved children away, so this passes on
        // the current `_running`, and only to those still here.
        if (child->_parent == this) child->setRunning(_running);
    }
}

void Node::notifyRemoved() {
    stopAllActions();
    callSafely(&Node::onRemoved, this);
    for (const NodePtr& child : std::vector(_children)) {
        if (child->_parent == this) child->notifyRemoved();
    }
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

// For "panel/tabs" the first child named "panel" is taken and searched for "tabs"; a later sibling
// of the same name is not tried.
Node* Node::getChildByPath(std::string_view path) const {
    const auto slash = path.find('/');
    Node* first = getChildByName(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->getChildByPath(path.substr(slash + 1));
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::seek(std::string_view name) {
    if (_name == name) return this;
    for (const NodePtr& child : _children) {
        if (Node* found = child->seek(name)) return found;
    }
    return nullptr;
}

void Node::throwMissing(std::string_view path) const {
    const Node* root = this;
    while (root->getSource().empty() && root->_parent) root = root->_parent;
    throw std::runtime_error(fmt::format("{}: \"{}\" under \"{}\" is {}", root->getSource(), path,
                                         _name,
                                         getChildByPath(path) ? "of another kind" : "missing"));
}

void Node::setPosition(Vec2 position) {
    _position = position;
    _transform.reset();
}

void Node::setScale(Vec2 scale) {
    _scale = scale;
    _transform.reset();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transform.reset();
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchor = anchor;
    _transform.reset();
}

void Node::setContentSize(Size size) {
    _size = size;
    _transform.reset();
}

void Node::setLocalZOrder(int zOrder) {
    if (std::exchange(_zOrder, zOrder) == zOrder) return;
    // Extracting first leaves the others sorted for insertChild, and no enter or exit notice is
    // sent. The parent is held aside, since extraction clears `_parent`.
    if (Node* parent = _parent) parent->insertChild(extractFromParent());
}

const Transform& Node::getTransform() const {
    if (_transform) return *_transform;

    Transform map{.a = _scale.x, .d = _scale.y};
    if (_rotation != 0) {
        const float radians = _rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        map = Transform{cosine, -sine, sine, cosine} * map;
    }
    // Puts the anchor on the position: in an unrotated node of 100 by 40 with anchor (0.5, 0.5)
    // and scale 2, the anchor lies (100, 40) from the corner, so at position (200, 100) the corner
    // lands on (100, 60).
    const Vec2 origin = _position - map.apply(_anchor * _size.extent());
    map.tx = origin.x;
    map.ty = origin.y;
    return _transform.emplace(map);
}

Transform Node::getWorldTransform() const {
    return _parent ? _parent->getWorldTransform() * getTransform() : getTransform();
}

void Node::setVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    for (const auto& hook : std::vector(_visibilityHooks)) hook(visible);
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::addVisibilityHook(std::function<void(bool)> hook) {
    _visibilityHooks.push_back(std::move(hook));
}

bool Node::isClippedAt(Vec2 world) const {
    if (!_parent) return false;
    return _parent->hidesDescendantsAt(world) || _parent->isClippedAt(world);
}

void Node::runAction(const Action& action) {
    _actions.push_back(std::make_shared<ActionRun>(ActionRun{action.start()}));
}

void Node::stopAllActions() {
    for (const auto& action : std::exchange(_actions, {})) action->over = true;
}

void Node::collectAnimated(std::vector<NodePtr>& nodes) {
    if (_updating || !_actions.empty()) nodes.push_back(shared_from_this());
    for (const NodePtr& child : _children) child->collectAnimated(nodes);
}

void Node::animate(Seconds elapsed) {
    // An action's callback may start further actions, which wait, or stop them all.
    for (std::size_t i = 0, count = _actions.size(); i < count && _running; ++i) {
        const auto action = _actions[i];
        bool finished = true;  // Also when it throws.
        callSafely([&] { finished = action->run(*this, elapsed).has_value(); });
        // stopAllActions has emptied the list, so going on with `i` would reach past its end or
        // into runs started since.
        if (action->over) break;
        action->over = finished;
    }
    std::erase_if(_actions, [](const auto& action) { return action->over; });
    if (_updating && _running) callSafely(&Node::update, this, elapsed);
}

TouchListener& Node::addTouchListener(TouchListener listener) {
    return *_touchListeners.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

// Matches by address, so only the reference that addTouchListener returned will do, not an equal
// copy.
void Node::removeTouchListener(const TouchListener& listener) {
    std::erase_if(_touchListeners, [&](const auto& each) { return each.get() == &listener; });
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!_visible || _opacity == 0) return;
    const DrawState state{parent.toWorld * getTransform(), parent.opacity * (_opacity / 255.f)};
    if (_clipping) renderer.pushClip(state.toWorld.apply(getContentRect()));
    drawTree(renderer, state);
    if (_clipping) renderer.popClip();
}

// Relies on the children being sorted: with z-orders -1, 0 and 3 the order is -1, the node itself,
// 0, 3.
void Node::drawTree(Renderer& renderer, const DrawState& state) {
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) {
        (*child)->visit(renderer, state);
    }
    draw(renderer, state);
    for (; child != _children.end(); ++child) (*child)->visit(renderer, state);
}

Layer::Layer() {
    Node::setContentSize(Window::getInstance().getVisibleSize());
}

}  // namespace engine
