#include "engine/text/Label.h"

#include <cmath>

#include "engine/gfx/Renderer.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float SMALLEST_SHRUNK_SIZE = 8;
constexpr float SHRINK_RATIO = 63.0F / 64;
/// Larger glyphs are stretched, so that they do not flood the atlas.
constexpr float LARGEST_GLYPH_PIXELS = 256;
/// Scales closer than one such step count as the same, as those of a turning node must.
constexpr float SCALE_STEPS = 1000;
/// Bold is a second impression, this fraction of the font size to the right.
constexpr float BOLD_SHIFT = 1.f / 28;

/// The share of the spare room that lies before the text.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

int atLeastOnePixel(float pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

bool overflows(Size text, Size box) {
    // A box of one line is commonly a little lower than the face's generous line.
    constexpr float SLACK = 1.1f;
    return (box.width > 0 && text.width > box.width + 0.5f) ||
           (box.height > 0 && text.height > box.height * SLACK);
}

Color tinted(Color color, Color tint) {
    const auto mix = [](int one, int other) {
        return static_cast<std::uint8_t>(one * other / 255);
    };
    return {mix(color.r, tint.r), mix(color.g, tint.g), mix(color.b, tint.b), mix(color.a, tint.a)};
}

}  // namespace

Label::Label(std::string text, TextStyle style) : _text(std::move(text)), _style(style) {
    setAnchorPoint({0.5f, 0.5f});
    layOut();
}

void Label::setString(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    _style = style;
    layOut();
}

void Label::setFontSize(float size) {
    _style.fontSize = size;
    layOut();
}

void Label::setOutline(Color color, float width) {
    _style.outlineColor = color;
    _style.outlineWidth = width;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    _style.horizontal = horizontal;
    _style.vertical = vertical;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    _dimensions = dimensions;
    layOut();
}

void Label::layOut() {
    const float wrapWidth = _style.wrap ? _dimensions.width : 0;
    _layout = layOutText(_text, _style.fontSize, wrapWidth);
    while (_style.shrinkToFit && _layout.fontSize > SMALLEST_SHRUNK_SIZE &&
           overflows(_layout.size, _dimensions)) {
        // A point at a time through the sizes that texts have, and faster down from a larger one.
        const float smaller = std::min(_layout.fontSize - 1, _layout.fontSize * SHRINK_RATIO);
        _layout = layOutText(_text, smaller, wrapWidth);
    }
    Node::setContentSize({_dimensions.width > 0 ? _dimensions.width : _layout.size.width,
                          _dimensions.height > 0 ? _dimensions.height : _layout.size.height});
    _density = 0;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (_layout.lines.empty() || _layout.fontSize <= 0) return;
    if (!renderer.isInClip(state.toWorld.apply(getReach()))) return;

    const float pixelsPerPoint = renderer.getPixelsPerPoint();
    if (const float density = chooseDensity(pixelsPerPoint, state.toWorld); density != _density) {
        _density = density;
        _glyphs.clear();
        if (_style.outlineWidth > 0) placeGlyphs(atLeastOnePixel(_style.outlineWidth * density));
        placeGlyphs(0);
    }

    // Glyphs stay sharp only when their pixels fall on the frame's.
    DrawState snapped{state.toWorld * Transform{.a = 1 / _density, .d = 1 / _density},
                      state.opacity};
    snapped.toWorld.tx = std::round(snapped.toWorld.tx * pixelsPerPoint) / pixelsPerPoint;
    snapped.toWorld.ty = std::round(snapped.toWorld.ty * pixelsPerPoint) / pixelsPerPoint;

    const Color fill = tinted(_style.color, getColor());
    const Color stroke = tinted(_style.outlineColor, getColor());
    for (const auto& [frame, rect, outline] : _glyphs) {
        renderer.draw({rect, frame.rect}, {frame.texture.get(), outline ? stroke : fill}, snapped);
    }
}

Rect Label::getTextRect() const {
    const Vec2 spare = getContentSize().extent() - _layout.size.extent();
    return {spare.x * shareBefore(_style.horizontal), spare.y * (1 - shareBefore(_style.vertical)),
            _layout.size.width, _layout.size.height};
}

Rect Label::getReach() const {
    const Rect text = getTextRect();
    const float margin = _style.outlineWidth + 1;
    return {text.x - margin, text.y - margin, text.width + 2 * margin, text.height + 2 * margin};
}

float Label::chooseDensity(float pixelsPerPoint, const Transform& toWorld) {
    // While the scale is animated the plain size is stretched, or each frame would make new glyphs.
    const float scale =
        std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    const float steadied = std::round(scale * SCALE_STEPS) / SCALE_STEPS;
    const bool steady = std::exchange(_lastScale, steadied).value_or(steadied) == steadied;
    const float density = pixelsPerPoint * (steady && steadied > 0 ? steadied : 1);
    return std::min(density, LARGEST_GLYPH_PIXELS / _layout.fontSize);
}

void Label::placeGlyphs(int outline) {
    Font& font = Font::getInstance();
    const float fontSize = _layout.fontSize;
    const int pixelSize = atLeastOnePixel(fontSize * _density);
    const Rect text = getTextRect();

    Vec2 pen{0, text.top() - font.getAscent() * fontSize};
    for (const TextLine& line : _layout.lines) {
        pen.x = text.x + (text.width - line.width) * shareBefore(_style.horizontal);
        for (const char32_t character : line.characters) {
            const Vec2 pixel{std::round(pen.x * _density), std::round(pen.y * _density)};
            const auto [frame, offset] = font.getGlyph(character, pixelSize, outline);
            pen.x += font.getAdvance(character) * fontSize;
            if (!frame) continue;

            Rect rect{pixel.x + offset.x, pixel.y + offset.y, frame.rect.width, frame.rect.height};
            _glyphs.push_back({frame, rect, outline > 0});
            rect.x += fontSize * _density * BOLD_SHIFT;
            if (_style.bold) _glyphs.push_back({frame, rect, outline > 0});
        }
        pen.y -= font.getLineHeight() * fontSize;
    }
}

}  // namespace engine
