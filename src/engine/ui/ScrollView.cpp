/*
 * Holds the distance scrolled from the start in _scrolled and lets a finger, a glide or a fling
 * change it. Touch moves scroll at once, while update turns their travel into a velocity frame by
 * frame. When the finger lifts, that velocity is left over, and update coasts on it until it fades
 * or meets an end. Such moves go through scrollTo, which keeps them within the ends and tells the
 * listener only of a change; jumpTo tells it regardless.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

/// How far a finger may stray, in points, before its touch is a drag.
constexpr float DRAG_THRESHOLD = 10;
/// A fling has the speed of about this last stretch of its drag.
constexpr Seconds VELOCITY_HALF_LIFE = 30ms;
// The speed halves in each such stretch, so a fling at MAX_SPEED drops below MIN_SPEED after about
// 7.4 of them, or 1.5 seconds.
constexpr Seconds COAST_HALF_LIFE = 200ms;
/// Points a second.
constexpr float MIN_SPEED = 30;
constexpr float MAX_SPEED = 5000;

float decay(Seconds elapsed, Seconds halfLife) {
    return static_cast<float>(std::exp2(-elapsed / halfLife));
}

}  // namespace

ScrollView::ScrollView(Size size, Axis axis) : _axis(axis) {
    Node::setContentSize(size);
    setClipping(true);
    setUpdating(true);
}

void ScrollView::setInnerContainer(NodePtr container) {
    if (_inner) _inner->removeFromParent();
    _inner = std::move(container);
    addChild(_inner).setAnchorPoint({0, 0});
    arrange();
}

float ScrollView::getInnerLength() const {
    return _inner ? along(_inner->getContentSize()) : 0;
}

void ScrollView::arrange() {
    if (_inner) _inner->setPosition(getContentOffset());
}

// Taking the minimum first gives 0 for a negative overflow: with 200 points in a view of 300,
// min(50, -100) is -100 and the result 0. std::clamp must not be given an upper bound below its
// lower one.
float ScrollView::withinEnds(float scrolled) const {
    return std::max(0.f, std::min(scrolled, getOverflow()));
}

float ScrollView::getScrolled() const {
    return withinEnds(_scrolled);
}

Vec2 ScrollView::getContentOffset() const {
    if (_axis == Axis::HORIZONTAL) return {-getScrolled(), 0};
    return {0, getScrolled() - getOverflow()};
}

void ScrollView::setContentOffset(Vec2 offset) {
    jumpTo(_axis == Axis::HORIZONTAL ? -offset.x : offset.y + getOverflow());
}

void ScrollView::jumpTo(float scrolled) {
    stop();
    _scrolled = withinEnds(scrolled);
    announce();
}

void ScrollView::scrollTo(float scrolled) {
    const float before = std::exchange(_scrolled, withinEnds(scrolled));
    if (_scrolled != before) announce();
}

void ScrollView::announce() {
    arrange();
    notify(_scrollListener, *this, ScrollEvent::SCROLLING);
}

void ScrollView::stop() {
    _velocity = 0;
    _glide.reset();
}

bool ScrollView::isScrolling() const {
    return _drag || _glide || _velocity != 0;
}

/// How far a finger's move between two world points scrolls towards the end.
float ScrollView::forward(Vec2 from, Vec2 to) const {
    const Vec2 move = convertToNodeSpace(to) - convertToNodeSpace(from);
    const float distance = _axis == Axis::VERTICAL ? move.y : -move.x;
    return std::isfinite(distance) ? distance : 0;
}

bool ScrollView::startsDrag(const Touch& touch) const {
    const Vec2 move = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.start);
    const float across = std::abs(_axis == Axis::VERTICAL ? move.x : move.y);
    const float distance = std::abs(forward(touch.start, touch.location));
    if (getOverflow() <= 0 || distance <= DRAG_THRESHOLD || distance < across) return false;

    // Of nested views, the first to move keeps the touch.
    return std::ranges::none_of(TouchDispatcher::getInstance().getClaimants(), [](auto* node) {
        const auto* view = dynamic_cast<const ScrollView*>(node);
        return view && view->_drag;
    });
}

void ScrollView::onTouchBegan(const Touch&) {
    stop();
    _dragged = false;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // The first step counts from where the touch began, so a drag that starts after 12 points
    // scrolls by 12 and the content keeps up with the finger.
    const float distance = forward(_drag ? touch.previous : touch.start, touch.location);
    if (!_drag) {
        if (!startsDrag(touch)) return;
        stop();
        _drag.emplace(Drag{});
        _dragged = true;
        TouchDispatcher::getInstance().cancelClaimsBelow(*this);
    }
    _drag->travel += distance;
    scrollTo(getScrolled() + distance);
}

void ScrollView::onTouchFinished() {
    // The velocity stays, for update to coast on. A finger that rests first leaves too little: 900
    // points a second, halved every 30 ms, are 28 after 150 ms, which is below MIN_SPEED.
    _drag.reset();
}

bool ScrollView::onClick() {
    // The touch's end runs onTouchFinished first, so _drag is already empty here and only _dragged
    // still tells.
    return !_dragged && Widget::onClick();
}

void ScrollView::glideTo(bool end, Seconds duration) {
    if (_drag) return;
    stop();
    _glide = Glide{.from = getScrolled(), .toEnd = end, .duration = duration};
    glide({});
}

void ScrollView::update(Seconds elapsed) {
    // What is scrolled may have shrunk since the last frame.
    scrollTo(_scrolled);
    if (_drag) {
        measureVelocity(elapsed);
    } else if (_glide) {
        glide(elapsed);
    } else if (_velocity != 0) {
        coast(elapsed);
    }
    // Needed even without a scroll, since the vertical offset changes when the content grows.
    arrange();
}

void ScrollView::glide(Seconds elapsed) {
    _glide->elapsed += elapsed;
    const Glide now = *_glide;
    const bool arrived = now.elapsed >= now.duration;
    // Cleared before scrollTo calls the listener, which may start another glide.
    if (arrived) _glide.reset();
    // At half time this is 0.5 and its cube 0.125, so seven eighths of the way is done. A zero
    // duration counts as arrived and is never divided by.
    const float left = arrived ? 0 : static_cast<float>(1 - now.elapsed / now.duration);
    scrollTo(std::lerp(now.toEnd ? getOverflow() : 0.f, now.from, left * left * left));
}

void ScrollView::measureVelocity(Seconds elapsed) {
    if (elapsed <= Seconds{}) return;
    const float speed = std::exchange(_drag->travel, 0) / static_cast<float>(elapsed.count());
    _velocity = std::lerp(std::clamp(speed, -MAX_SPEED, MAX_SPEED), _velocity,
                          decay(elapsed, VELOCITY_HALF_LIFE));
}

void ScrollView::coast(Seconds elapsed) {
    _velocity *= decay(elapsed, COAST_HALF_LIFE);
    if (std::abs(_velocity) < MIN_SPEED) return stop();
    const float goal = _scrolled + _velocity * static_cast<float>(elapsed.count());
    if (goal != withinEnds(goal)) stop();
    scrollTo(goal);
}

}  // namespace engine
