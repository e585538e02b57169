/*
 * Draws its content rectangle in one colour without a texture, and skips the renderer when that
 * colour's alpha is zero.
 */
#include "engine/gfx/ColorLayer.h"

#include "engine/gfx/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    Node::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    if (getColor().a > 0) renderer.draw({getContentRect()}, {.color = getColor()}, state);
}

}  // namespace engine
