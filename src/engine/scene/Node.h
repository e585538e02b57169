// The scene graph's one building block: a transform, children, running actions and touch listeners.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Action.h"

namespace engine {

class Node;
class Renderer;

using NodePtr = std::shared_ptr<Node>;

/// Where a node is drawn and how opaque, with all its ancestors taken into account.
struct DrawState {
    Transform toWorld;
    float opacity = 1;
};

/// The only way to make a node: constructs it, then calls its `init`.
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args);

/// A node is owned by its parent. Once removed it lives to the end of the frame, so a callback may
/// remove the node that is calling it.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int NO_TAG = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Tree

    /// Takes the child from its former parent, if any, leaving its actions and its touch running.
    /// The child keeps its z-order unless one is given; among equals the latest is in front.
    template <std::derived_from<Node> T>
    T& addChild(const std::shared_ptr<T>& child, std::optional<int> zOrder = std::nullopt) {
        adopt(child, zOrder);
        return *child;
    }

    /// Creates a node as a child.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(create<T>(std::forward<Args>(args)...));
    }

    /// Stops the actions of the whole subtree. Harmless without a parent.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return _parent; }
    /// From back to front.
    const std::vector<NodePtr>& getChildren() const { return _children; }
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;
    /// True while it is part of the running scene.
    bool isRunning() const { return _running; }

    // Look-up

    /// A required descendant, by the names of direct children: "panel/tabs/elite". Throws, naming
    /// the layout and the path, when it is missing or not a T.
    template <class T = Node>
    T& child(std::string_view path) const {
        T* found = dynamic_cast<T*>(getChildByPath(path));
        if (!found) throwMissing(path);
        return *found;
    }

    Node* getChildByPath(std::string_view path) const;
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// Depth first, starting with the node itself.
    Node* seek(std::string_view name);

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    /// The file that this node is the root of, for error messages.
    virtual std::string_view getSource() const { return {}; }

    // Place

    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    Vec2 getScale() const { return _scale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    void setScaleX(float x) { setScale({x, _scale.y}); }
    void setScaleY(float y) { setScale({_scale.x, y}); }
    /// Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees);
    /// The point of the content that sits at the position, from (0, 0) to (1, 1). Children are
    /// placed from the content's bottom left corner.
    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor);
    Size getContentSize() const { return _size; }
    virtual void setContentSize(Size size);
    /// A child below 0 is drawn behind its parent.
    int getLocalZOrder() const { return _zOrder; }
    void setLocalZOrder(int zOrder);

    const Transform& getTransform() const;
    Transform getWorldTransform() const;
    Rect getContentRect() const { return {0, 0, _size.width, _size.height}; }
    /// In the parent's coordinates.
    Rect getBoundingBox() const { return getTransform().apply(getContentRect()); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldTransform().unapply(world); }
    /// Whether a world point lies in the content's rectangle, which holds its left and bottom edges
    /// but not its right and top ones, so that abutting nodes share no point. Never at scale 0.
    bool contains(Vec2 world) const { return getContentRect().contains(convertToNodeSpace(world)); }

    // Look

    bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    /// Whether the node and all its ancestors are visible, whatever their opacity.
    bool isVisibleInTree() const;
    void addVisibilityHook(std::function<void(bool visible)> hook);
    /// From 0 to 255; it multiplies down the tree.
    int getOpacity() const { return _opacity; }
    void setOpacity(int opacity) { _opacity = std::clamp(opacity, 0, 255); }
    /// Tints what this node itself draws.
    Color getColor() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Whether descendants are cut off at the content's rectangle.
    bool isClipping() const { return _clipping; }
    void setClipping(bool clipping) { _clipping = clipping; }
    /// Whether an ancestor's clipping or mask hides a world point.
    bool isClippedAt(Vec2 world) const;

    // Behaviour

    /// Advances only while the node is running.
    void runAction(const Action& action);
    void stopAllActions();
    bool hasActions() const { return !_actions.empty(); }

    /// The listener stays with the node, also while it is detached, until it is removed.
    TouchListener& addTouchListener(TouchListener listener);
    void removeTouchListener(const TouchListener& listener);
    const std::vector<std::shared_ptr<TouchListener>>& getTouchListeners() const {
        return _touchListeners;
    }
    /// From now on no touch is offered to the node or its descendants, as of a panel that has
    /// taken its action and is on its way out.
    void refuseTouches() { _refusingTouches = true; }
    bool isRefusingTouches() const { return _refusingTouches; }

    /// State that a helper keeps on any node: one T per node, made on first use.
    template <class T>
    T& component() {
        for (const std::any& each : _components) {
            if (const auto* found = std::any_cast<std::shared_ptr<T>>(&each)) return **found;
        }
        const auto made = std::make_shared<T>();
        _components.emplace_back(made);
        return *made;
    }

    /// Draws the subtree, unless it is invisible or fully transparent.
    void visit(Renderer& renderer, const DrawState& parent);

protected:
    /// Builds the node. Unlike a constructor it may call virtual hooks and hand out weak pointers.
    virtual void init() {}

    /// The node has become part of the running scene, or has stopped being so (also when its scene
    /// is covered by another).
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The node, or an ancestor, has been removed, or its scene has left the stack for good.
    virtual void onRemoved() {}

    /// Called each frame while the node is running and `setUpdating(true)` holds.
    virtual void update(Seconds /*elapsed*/) {}
    void setUpdating(bool updating) { _updating = updating; }

    /// Draws the node's own content, between its children below z-order 0 and the others.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the content and the children; a mask wraps this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// Whether the descendants do not show at a world point, which then takes no touch for them.
    virtual bool hidesDescendantsAt(Vec2 world) const { return _clipping && !contains(world); }

    /// This node as a shared pointer of its own type: `share(this)`.
    template <class T>
    static std::shared_ptr<T> share(T* node) {
        return std::static_pointer_cast<T>(node->shared_from_this());
    }

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> create(Args&&... args);
    friend class Director;

    void adopt(NodePtr child, std::optional<int> zOrder);
    void insertChild(NodePtr child);
    NodePtr extractFromParent();
    void setRunning(bool running);
    void notifyRemoved();
    void collectAnimated(std::vector<NodePtr>& nodes);
    void animate(Seconds elapsed);
    [[noreturn]] void throwMissing(std::string_view path) const;

    Node* _parent = nullptr;
    std::vector<NodePtr> _children;
    std::string _name;
    int _tag = NO_TAG;
    int _zOrder = 0;

    Vec2 _position{0, 0};
    Vec2 _scale{1, 1};
    Vec2 _anchor{0, 0};
    Size _size;
    float _rotation = 0;
    mutable std::optional<Transform> _transform;

    Color _color;
    int _opacity = 255;
    bool _visible = true;
    bool _clipping = false;
    bool _running = false;
    bool _updating = false;
    bool _refusingTouches = false;

    struct ActionRun;
    std::vector<std::shared_ptr<ActionRun>> _actions;
    std::vector<std::shared_ptr<TouchListener>> _touchListeners;
    std::vector<std::function<void(bool)>> _visibilityHooks;
    std::vector<std::any> _components;
};

template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

/// A node the size of the visible area.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace engine
