// The base of the controls: three separate switches and one click listener.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// Swallows the touches that begin on it, unless it is hidden, clipped away or switched off. A bare
/// one is a panel that can be tapped.
class Widget : public Node {
public:
    using ClickListener = std::function<void(Widget&)>;

    /// Only the look: a widget that is not bright still takes taps.
    bool isBright() const { return _bright; }
    void setBright(bool bright);
    /// A widget takes touches while it is both enabled and touchable. Neither changes its look.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isTouchEnabled() const { return _touchable; }
    void setTouchEnabled(bool touchable) { _touchable = touchable; }

    /// Replaces the listener; an empty one removes it.
    void setClickListener(ClickListener listener) { _clickListener = std::move(listener); }

    /// True while a touch that began on the widget is over it.
    bool isPressed() const { return _pressed; }
    bool takesTouchAt(Vec2 world) const;

protected:
    void init() override;

    /// The area that answers a touch, in the widget's own coordinates.
    virtual Rect getTouchArea() const { return getContentRect(); }
    /// Whether it also follows touches that its descendants swallow.
    virtual bool overseesTouches() const { return false; }
    /// Whether the second tap of a double tap is a tap of its own, as where a tap scrolls or
    /// selects, and not the first again.
    virtual bool hearsRepeats() const { return overseesTouches(); }

    virtual void onTouchBegan(const Touch& /*touch*/) {}
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    /// The touch has ended or was cancelled.
    virtual void onTouchFinished() {}
    /// The touch has ended on the widget. Calls the click listener, and says whether anything
    /// acted on the tap.
    virtual bool onClick();
    /// It has become pressed or bright, or stopped being so.
    virtual void onLookChanged() {}

    /// The tint that shows the widget's state on a picture made for the normal one.
    Color getShade() const;
    /// Stretches a child that is anchored at its middle over the widget.
    void fillWith(Node& backdrop) const;

    /// Calls a copy, since a listener may replace itself.
    template <class Listener, class... Args>
    static void notify(Listener listener, Args&&... args) {
        if (listener) listener(std::forward<Args>(args)...);
    }

private:
    void setPressed(bool pressed);

    ClickListener _clickListener;
    bool _bright = true;
    bool _enabled = true;
    bool _touchable = true;
    bool _pressed = false;
};

}  // namespace engine
