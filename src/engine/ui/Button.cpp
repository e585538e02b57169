/*
 * Draws a picture chosen by the button's state behind an optional title. A change of look swaps
 * the picture at once and turns updating on. Each update then eases the press scale towards its
 * goal until it rests, and drawTree applies it.
 */
#include "engine/ui/Button.h"

#include <cmath>
#include <limits>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float PRESSED_SCALE = 0.94f;
constexpr Seconds SCALE_HALF_LIFE = 25ms;
constexpr float SCALE_AT_REST = 0.001f;

SpriteFrame load(const std::string& name) {
    return name.empty() ? SpriteFrame{} : SpriteFrameCache::getInstance().getImage(name);
}

}  // namespace

Button::Button(const Looks& looks) {
    setAnchorPoint({0.5f, 0.5f});
    setLooks(looks);
}

void Button::init() {
    Widget::init();
    // The lowest z-order keeps the picture behind the title.
    addChild(_face, std::numeric_limits<int>::min());
}

void Button::setLooks(const Looks& looks) {
    _normal = load(looks.normal);
    _pressed = load(looks.pressed);
    _disabled = load(looks.disabled);
    // Only a button still without a size takes the picture's, so new looks do not undo a size set
    // earlier.
    if (getContentSize() == Size{}) Button::setContentSize(_normal.rect.size());
    showLook();
}

void Button::setContentSize(Size size) {
    Node::setContentSize(size);
    fillWith(*_face);
    if (_title) _title->setPosition(size.center());
}

void Button::setTitle(std::shared_ptr<Label> title) {
    if (_title) _title->removeFromParent();
    _title = std::move(title);
    if (_title) addChild(_title).setPosition(getContentSize().center());
}

void Button::showLook() {
    const SpriteFrame& look = !isBright() ? _disabled : isPressed() ? _pressed : _normal;
    _face->setSpriteFrame(look ? look : _normal);
    _face->setColor(look ? Color{} : getShade());
}

void Button::onLookChanged() {
    showLook();
    setUpdating(true);
}

void Button::update(Seconds elapsed) {
    const float goal = isPressed() ? PRESSED_SCALE : 1;
    // The distance to the goal halves every 25 ms, however the time is split into frames: from 1
    // towards 0.94 it passes 0.97, then 0.955.
    _pressScale =
        std::lerp(goal, _pressScale, static_cast<float>(std::exp2(-elapsed / SCALE_HALF_LIFE)));
    // Halving never quite arrives, so within 0.001 the scale jumps to the goal and updating stops.
    if (std::abs(_pressScale - goal) > SCALE_AT_REST) return;
    _pressScale = goal;
    setUpdating(false);
}

// Only the drawing shrinks: the node's scale belongs to its screen, and the touch area must not
// slip from under the finger.
void Button::drawTree(Renderer& renderer, const DrawState& state) {
    // Keeps the middle in place: at 0.94, a button 100 wide is drawn 94 wide and moved 3 to the
    // right.
    const Vec2 shift = getContentSize().center() * (1 - _pressScale);
    const Transform press{.a = _pressScale, .d = _pressScale, .tx = shift.x, .ty = shift.y};
    DrawState pressed = state;
    pressed.toWorld = state.toWorld * press;
    Widget::drawTree(renderer, pressed);
}

}  // namespace engine
