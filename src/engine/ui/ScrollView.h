// A clipped view on something longer, which a finger drags and flings along one axis.
#pragma once

#include <functional>
#include <optional>

#include "engine/Clock.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class Axis { VERTICAL, HORIZONTAL };

enum class ScrollEvent { SCROLLING };

/// Anchored at its bottom left. It starts at the top or the left, and never goes beyond its ends.
/// Once it scrolls under a finger, the buttons inside it lose that touch.
class ScrollView : public Widget {
public:
    using ScrollListener = std::function<void(ScrollView&, ScrollEvent)>;

    explicit ScrollView(Size size = {}, Axis axis = Axis::VERTICAL);

    Axis getAxis() const { return _axis; }
    /// The node that a plain view scrolls; its size says how far. Lists and tables have items and
    /// rows instead.
    void setInnerContainer(NodePtr container);
    /// The length of all that is scrolled, along the axis.
    virtual float getInnerLength() const;
    /// By how much that exceeds the view; negative when it falls short.
    float getOverflow() const { return getInnerLength() - along(getContentSize()); }

    /// Where the bottom left corner of what is scrolled lies in the view. Its y runs from minus the
    /// overflow at the top to 0 at the end; its x from 0 at the left to minus the overflow.
    Vec2 getContentOffset() const;
    /// Stops any motion, and tells the listener at once even if nothing moved.
    void setContentOffset(Vec2 offset);

    /// To the top or the left, slowing down.
    void scrollToStart(Seconds duration) { glideTo(false, duration); }
    /// To the bottom or the right, slowing down. It also reaches an end that moves meanwhile.
    void scrollToEnd(Seconds duration) { glideTo(true, duration); }
    /// Under a finger, flung, or on its way to an end.
    bool isScrolling() const;

    /// Replaces the listener, which hears of each change of the offset by scrolling.
    void setScrollListener(ScrollListener listener) { _scrollListener = std::move(listener); }

protected:
    /// Puts what is scrolled where it belongs. Called after each scroll and in each frame.
    virtual void arrange();

    /// The distance from the start, from 0 to the overflow.
    float getScrolled() const;
    void jumpTo(float scrolled);
    float along(Size size) const { return _axis == Axis::VERTICAL ? size.height : size.width; }

    bool overseesTouches() const override { return true; }
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchFinished() override;
    bool onClick() override;
    void onEnter() override { arrange(); }
    void update(Seconds elapsed) override;

private:
    struct Glide {
        float from = 0;
        bool toEnd = false;
        Seconds duration{};
        Seconds elapsed{};
    };

    struct Drag {
        /// The finger's travel since the last frame.
        float travel = 0;
    };

    float forward(Vec2 from, Vec2 to) const;
    float withinEnds(float scrolled) const;
    void scrollTo(float scrolled);
    void announce();
    void stop();
    bool startsDrag(const Touch& touch) const;
    void glideTo(bool end, Seconds duration);
    void glide(Seconds elapsed);
    void measureVelocity(Seconds elapsed);
    void coast(Seconds elapsed);

    Axis _axis;
    NodePtr _inner;
    ScrollListener _scrollListener;
    float _scrolled = 0;
    /// Points a second, towards the end.
    float _velocity = 0;
    std::optional<Drag> _drag;
    /// Whether the latest touch became a drag, and so is no click.
    bool _dragged = false;
    std::optional<Glide> _glide;
};

}  // namespace engine
