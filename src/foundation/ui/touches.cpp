/*
 * Turns touches into clicks, cell taps, long presses and drags by adding touch listeners to nodes.
 * The listeners copy their callbacks but refer to the node itself. What must last from one phase
 * of a touch to the next lies in a `CellTouch` for each cell listener, and in a single `Drag`
 * shared by all draggable nodes. An end handler returns true only after a tap function has run, so
 * a drag's end gives false.
 */
#include "engine/ui/Button.h"
#include "foundation/CoordinateController.h"
#include "foundation/music/MusicManager.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/ccfix.h"
#include "foundation/util/timer.h"

namespace ui::uihelper {

using engine::Node;
using engine::Touch;
using engine::Vec2;

namespace {

constexpr auto LONG_PRESS = 1s;

/// The edges do not count, and neither does the node's visibility.
bool isInside(const Node& node, Vec2 location) {
    const Vec2 point = node.convertToNodeSpace(location);
    // A node whose width or height is 0 is never hit, since no point lies strictly between its
    // edges.
    const engine::Size size = node.getContentSize();
    return point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
}

engine::Action pressDown() {
    return engine::action::scaleBy(0.05s, 0.95f);
}

// `type_identity_t` keeps the arguments out of the deduction, so the callback alone fixes the
// types. Otherwise a `Touch` passed for a `const Touch&` parameter would deduce a second,
// conflicting type.
template <class... Args>
void callIfSet(const std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
    if (callback) callback(args...);
}

/// The touch that is on a cell.
struct CellTouch {
    // The latest state of the touch, renewed by each move, so that the timer can compare its start
    // with where the finger is now.
    Touch touch;
    engine::Subscription longPressTimer;
    bool longPressed = false;
};

/// The one drag of the app. The dispatcher cancels the touch of a node that is removed.
struct Drag {
    bool underWay = false;
    // The node's world position when the drag began.
    Vec2 origin{};
};

}  // namespace

// Buttons take the widget's own listener and other nodes a `Press`; either way the sound is played
// there, so callers add none. `onClick` must be set, as it is called without a check.
void addNodeClickEventListener(Node& node, Callback onClick) {
    const auto click = [onClick = std::move(onClick)](const auto&) { onClick(); };
    if (auto* button = dynamic_cast<engine::Button*>(&node)) {
        util::ccfix::addWidgetClickEventListener(*button, click);
    } else {
        addNodeClickEventListener(node, Press{.onClick = click});
    }
}

void addNodeClickEventListener(Node& node, Press press) {
    // The effect overwrites both functions of the caller. Release runs on an end and on a cancel
    // alike, so each shrink is followed by its reverse.
    if (press.effect) {
        press.onPress = [&node] { node.runAction(pressDown()); };
        press.onRelease = [&node] { node.runAction(pressDown().reverse()); };
    }
    const auto began = [onPress = press.onPress](const Touch&) {
        MusicManager::getInstance().playClickEffectMusic();
        callIfSet(onPress);
        return true;
    };
    // The release comes ahead of the checks, so that a finger that has slid off the node still
    // restores it.
    const auto ended = [&node, press](const Touch& touch) {
        callIfSet(press.onRelease);
        if (touch.again || !isInside(node, touch.location) || !press.onClick) return false;
        press.onClick(touch);
        return true;
    };
    node.addTouchListener({
        .hits = [&node](Vec2 location) { return isInside(node, location); },
        .onBegan = began,
        .onEnded = ended,
        .onCancelled = [onRelease = press.onRelease](const Touch&) { callIfSet(onRelease); },
        .swallows = node.isVisible(),
    });
    // Must directly follow the call that adds the listener, because it picks the last one. The
    // weak pointer lets the hook outlive the listener and then do nothing.
    node.addVisibilityHook([weak = std::weak_ptr(node.getTouchListeners().back())](bool visible) {
        if (const auto listener = weak.lock()) listener->swallows = visible;
    });
}

void hearRepeats(Node& node) {
    for (const auto& listener : node.getTouchListeners()) listener->hearsRepeats = true;
}

// `then` runs once the pulse is over: 0.05 s down and 0.05 s back.
void onClickNode(Node& node, Callback then) {
    using namespace engine::action;
    node.runAction(sequence(pressDown(), pressDown().reverse(),
                            call([then = std::move(then)] { callIfSet(then); })));
}

engine::TouchListener& addCellTapListener(Node& cell, CellTap tap) {
    const auto state = std::make_shared<CellTouch>();
    // Refers to the state without owning it: the state holds the timer and the timer holds this
    // function, so a shared pointer here would form a cycle that keeps the state alive.
    const auto held = [&state = *state, onLongPress = tap.onLongPress] {
        // The timer repeats until the touch ends; the flag limits it to one long press for each
        // touch.
        if (state.longPressed) return;
        if (!CoordinateController::isEqual(state.touch.start, state.touch.location)) return;
        state.longPressed = true;
        onLongPress();
    };
    const auto hits = [&cell](Vec2 location) {
        return cell.contains(location) && !cell.isClippedAt(location);
    };
    // Assigning a fresh state clears the flag and drops the timer of the touch before. A timer is
    // started only when there is a long press function, since `held` calls it unchecked.
    const auto began = [state, tap, held](const Touch& touch) {
        *state = {touch};
        if (tap.onLongPress) state->longPressTimer = util::timer::every(LONG_PRESS, held);
        callIfSet(tap.onPress);
        return true;
    };
    const auto released = [state, onRelease = tap.onRelease](const Touch&) {
        state->longPressTimer.reset();
        callIfSet(onRelease);
    };
    // `released` stops the timer and runs `onRelease` even when the touch then fails to count as a
    // tap.
    const auto ended = [&cell, state, released, tap](const Touch& touch) {
        released(touch);
        if (touch.again || state->longPressed || !tap.onTap) return false;
        if (tap.endsWithinList && cell.isClippedAt(touch.location)) return false;
        if (!CoordinateController::isClosed(touch.start, touch.location)) return false;
        tap.onTap();
        return true;
    };
    return cell.addTouchListener({
        .hits = hits,
        .onBegan = began,
        .onMoved = [state](const Touch& touch) { state->touch = touch; },
        .onEnded = ended,
        .onCancelled = released,
        .hearsRepeats = tap.hearsRepeats,
    });
}

void makeDraggable(Node& node, DragCallbacks callbacks) {
    Drag& drag = engine::Context::get<Drag>();
    const auto hits = [&node](Vec2 location) {
        return isInside(node, location) && !node.isClippedAt(location);
    };
    // `onBegin` runs before the origin is read, so if it moves the node, the drag starts from the
    // new place.
    const auto began = [&node, &drag, onBegin = callbacks.onDragBegin](const Touch& touch) {
        if (drag.underWay) return false;
        callIfSet(onBegin, touch);
        drag = {true, getNodeWorldPosition(node)};
        return true;
    };
    const auto moved = [&node, &drag, onMove = callbacks.onDragMove](const Touch& touch) {
        // Worked out from the start each time, so steps do not add up errors and the finger keeps
        // its grip. An origin of (100, 50) with a touch gone from (110, 60) to (140, 90) gives
        // (130, 80).
        setNodePositionAccordingToWorld(node, drag.origin + touch.location - touch.start);
        callIfSet(onMove, touch);
    };
    const auto dropped = [&node, &drag, onEnd = callbacks.onDragEnd](const Touch& touch) {
        // Cleared even when the node has left the scene; otherwise no node could be dragged again.
        drag.underWay = false;
        // A node that has left the scene has no screen left to drop it on.
        if (node.isRunning()) callIfSet(onEnd, touch);
    };
    // A drag is never the first tap of a double tap.
    const auto ended = [dropped](const Touch& touch) { return dropped(touch), false; };
    const auto cancelled = [&drag, dropped, onCancel = callbacks.onDragCancel](const Touch& touch) {
        // Without a cancel function, a cancelled drag ends like a dropped one.
        if (!onCancel) return dropped(touch);
        drag.underWay = false;
        onCancel();
    };
    node.addTouchListener({.hits = hits,
                           .onBegan = began,
                           .onMoved = moved,
                           .onEnded = ended,
                           .onCancelled = cancelled});
}

}  // namespace ui::uihelper
