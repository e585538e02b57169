// The one typeface: its measures, which need no window, and an atlas of the glyphs drawn so far.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/Context.h"
#include "engine/gfx/Texture.h"

namespace engine {

constexpr std::string_view FONT_FILE = "res/font/main.ttc";

struct Glyph {
    /// Empty for a blank.
    SpriteFrame frame;
    /// In pixels, from the pen on the baseline to the frame's bottom left corner.
    Vec2 offset{};
};

/// Measures are for a font size of 1, and so do not depend on the window's scale.
class Font : public Singleton<Font> {
public:
    /// Pages of glyphs kept at once, each of 512 pixels square. The glyphs that the screens show
    /// in a while fit, so that none is drawn again each time one of them opens.
    static constexpr std::size_t KEPT_PAGES = 16;

    Font();
    ~Font();

    float getLineHeight() const;
    /// From the top of a line down to its baseline.
    float getAscent() const;
    float getAdvance(char32_t character);

    /// White. With an outline it is the stroke round the glyph. Sizes are in pixels.
    Glyph getGlyph(char32_t character, int size, int outline);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
