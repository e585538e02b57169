/*
 * Draws a line of text by cutting one cell per character out of a single picture. setString sizes
 * the node to the text, and draw then walks the text from the left.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace engine {

CharMapLabel::CharMapLabel(std::string_view image, Size cell, char first)
    : _map(SpriteFrameCache::getInstance().getImage(image)), _cell(cell), _first(first) {
    setAnchorPoint({0.5f, 0.5f});
}

void CharMapLabel::setString(std::string text) {
    _text = std::move(text);
    setContentSize({_cell.width * static_cast<float>(_text.size()), _cell.height});
}

void CharMapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (getContentRect().empty()) return;
    const auto columns = static_cast<int>(_map.rect.width / _cell.width);
    const auto rows = static_cast<int>(_map.rect.height / _cell.height);

    Rect place{0, 0, _cell.width, _cell.height};
    for (const char character : _text) {
        if (const int index = character - _first; index >= 0 && index < columns * rows) {
            // In a picture of 16 columns that starts with the space, 'A' has index 65 - 32 = 33,
            // so it is cut from column 1 of row 2, both counted from 0.
            const Vec2 corner =
                _map.rect.origin() + Vec2(index % columns, index / columns) * _cell.extent();
            renderer.draw({place, {corner.x, corner.y, _cell.width, _cell.height}},
                          {_map.texture.get(), getColor()}, state);
        }
        place.x += _cell.width;
    }
}

}  // namespace engine
