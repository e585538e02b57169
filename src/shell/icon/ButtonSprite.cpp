/*
 * Turns a long press into a pair of calls. A touch starts a timer; when that fires, the sprite's
 * parts shrink and the click listener runs. The release then restores the parts and runs the end
 * listener.
 */
#include "shell/icon/ButtonSprite.h"

#include "foundation/util/timer.h"

using engine::Touch;
using engine::Vec2;

namespace {

constexpr auto HOLD_TIME = 0.3s;
constexpr float PRESSED_SCALE = 0.9f;

}  // namespace

void ButtonSprite::init() {
    Node& focus = addChild(_sprite).child(_childName);
    const auto onBegan = [this](const Touch& touch) {
        hold(touch);
        return true;
    };
    // A hold, never a tap.
    const auto onEnded = [this](const Touch& touch) { return release(touch), false; };
    focus.addTouchListener({.hits = [&focus](Vec2 location) { return focus.contains(location); },
                            .onBegan = onBegan,
                            .onEnded = onEnded,
                            .onCancelled = [this](const Touch& touch) { release(touch); }});
}

void ButtonSprite::hold(const Touch& touch) {
    // `touch` is copied, as the timer fires after the touch handler has returned.
    _timer = util::timer::after(HOLD_TIME, [this, touch] {
        setPressed(true);
        // Calls a copy, so a listener that replaces itself is not destroyed while it runs.
        Listener{_onClick}(touch);
    });
}

void ButtonSprite::release(const Touch& touch) {
    // A finger lifted after 0.2 s stops the timer and neither listener runs. Lifted after 0.5 s,
    // the click ran at 0.3 s and the end listener runs now.
    _timer.reset();
    if (!_pressed) return;
    setPressed(false);
    Listener{_onClickEnd}(touch);
}

void ButtonSprite::setPressed(bool pressed) {
    _pressed = pressed;
    for (const auto& part : _sprite->getChildren()) part->setScale(pressed ? PRESSED_SCALE : 1);
}
