/*
 * Registers one touch listener and turns its calls into a pressed state, the hooks for subclasses
 * and a click. takesTouchAt decides whether a touch may begin, whether a moving finger still
 * presses the widget and whether its end counts as a click. Changes of the pressed or bright state
 * reach onLookChanged, where a subclass can redraw.
 */
#include "engine/ui/Widget.h"

#include <utility>

namespace engine {

// Within a constructor, overseesTouches and hearsRepeats would not reach a subclass's override.
// Here they do, but their answers are taken only once.
void Widget::init() {
    addTouchListener({
        .hits = [this](Vec2 location) { return takesTouchAt(location); },
        .onBegan =
            [this](const Touch& touch) {
                setPressed(true);
                onTouchBegan(touch);
                return true;
            },
        .onMoved =
            [this](const Touch& touch) {
                setPressed(takesTouchAt(touch.location));
                onTouchMoved(touch);
            },
        .onEnded =
            [this](const Touch& touch) {
                setPressed(false);
                onTouchFinished();
                // Tested again at the end, so a widget disabled or hidden during the touch gives
                // no click.
                return !touch.again && takesTouchAt(touch.location) && onClick();
            },
        .onCancelled =
            [this](const Touch&) {
                setPressed(false);
                onTouchFinished();
            },
        .swallows = true,
        .oversees = overseesTouches(),
        .hearsRepeats = hearsRepeats(),
    });
}

bool Widget::takesTouchAt(Vec2 world) const {
    return _enabled && _touchable && isVisibleInTree() &&
           getTouchArea().contains(convertToNodeSpace(world)) && !isClippedAt(world);
}

void Widget::setBright(bool bright) {
    if (std::exchange(_bright, bright) != bright) onLookChanged();
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) onLookChanged();
}

bool Widget::onClick() {
    if (!_clickListener) return false;
    notify(_clickListener, *this);
    return true;
}

Color Widget::getShade() const {
    constexpr Color DIMMED{165, 165, 175};
    constexpr Color PRESSED{225, 225, 225};
    // Being dimmed outranks being pressed.
    if (!_bright) return DIMMED;
    return _pressed ? PRESSED : Color{};
}

void Widget::fillWith(Node& backdrop) const {
    backdrop.setContentSize(getContentSize());
    backdrop.setPosition(getContentSize().center());
}

}  // namespace engine
