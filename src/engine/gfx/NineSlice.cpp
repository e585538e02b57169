/*
 * Cuts the content and the texture frame into matching grids of three by three and draws each cell
 * through Sprite::drawPart, which also flips, crops and masks it.
 */
#include "engine/gfx/NineSlice.h"

namespace engine {
namespace {

/// The four lines that cut a length into three. Borders that do not fit shrink alike.
std::array<float, 4> cut(float length, float first, float last) {
    // Borders of 8 and 12 in a length of 10 give lines at 0, 4, 4 and 10, so the middle vanishes.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

}  // namespace

void NineSlice::setSpriteFrame(SpriteFrame frame) {
    // Read first, because the base call resets the size to the frame's.
    const Size size = getContentSize();
    Sprite::setSpriteFrame(std::move(frame));
    if (size != Size{}) Node::setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame& frame = getSpriteFrame();
    if (!frame || getContentRect().empty()) return;

    const Insets insets = getInsets();
    const auto x = cut(getContentSize().width, insets.left, insets.right);
    const auto y = cut(getContentSize().height, insets.bottom, insets.top);
    const auto u = cut(frame.rect.width, insets.left, insets.right);
    const auto v = cut(frame.rect.height, insets.bottom, insets.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Rows go upwards but texture y runs down, so row 0 takes the frame's lowest pixels.
            drawPart(renderer, state,
                     {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                     {frame.rect.x + u[column], frame.rect.top() - v[row + 1],
                      u[column + 1] - u[column], v[row + 1] - v[row]});
        }
    }
}

}  // namespace engine
