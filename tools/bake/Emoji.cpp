/*
 * Replaces the emoji elements of an SVG tree with groups that hold bitmap images. The painter
 * takes the middle of the picture from its viewBox and then walks the tree. For each emoji it
 * renders the glyph with SDL_ttf, embeds it as a base64 PNG, and adds an SVG filter if a tint or
 * an outline is asked for. Sizes and positions are in the picture's own units, whatever the size
 * of the bitmap.
 */
#include "tools/bake/Emoji.h"

#include <memory>
#include <mutex>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <glib.h>

#include "tools/bake/Expression.h"
#include "tools/bake/Fonts.h"

namespace bake {
namespace {

// The font holds bitmaps of this one size.
constexpr int POINT_SIZE = 109;
// The width doubles as the limit for a single glyph, and with the height it gives the proportions
// of the drawn image.
constexpr int GLYPH_WIDTH = 136;
constexpr int GLYPH_HEIGHT = 128;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Null unless the text is one emoji.
Surface renderGlyph(const std::string& text) {
    // SDL_ttf shares one FreeType library among all threads.
    static std::mutex mutex;
    // Held from TTF_Init to TTF_Quit, so that no other thread uses the library while it is being
    // set up or shut down.
    const std::scoped_lock lock(mutex);

    Surface glyph(nullptr, SDL_FreeSurface);
    TTF_Init();
    if (auto* font = TTF_OpenFont(EMOJI_FONT, POINT_SIZE)) {
        // Looks at the first code point only, since an emoji may be a sequence of several.
        if (TTF_GlyphIsProvided32(font, g_utf8_get_char(text.c_str()))) {
            glyph.reset(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
    // Glyphs side by side come out wider than one, whereas a sequence that the font joins into one
    // glyph still fits.
    if (glyph && glyph->w > GLYPH_WIDTH) glyph.reset();
    return glyph;
}

std::string glyphUrl(const Element& emoji) {
    const auto& text = emoji.require("char");
    const auto glyph = renderGlyph(text);
    if (!glyph) throw Error(emoji.place, "'{}' is not one emoji of {}", text, EMOJI_FONT);

    // A memory stream cannot grow, so the room is set aside beforehand: 136 * 128 * 5 = 87040
    // bytes, against four bytes a pixel for the raw colours.
    std::vector<guchar> png(std::size_t{GLYPH_WIDTH} * GLYPH_HEIGHT * 5);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // The 0 keeps the stream open, because its position afterwards tells how many bytes of the
    // buffer are PNG.
    if (IMG_SavePNG_RW(glyph.get(), stream.get(), 0) != 0) {
        throw Error(emoji.place, "{}", IMG_GetError());
    }
    const std::unique_ptr<gchar, decltype(&g_free)> base64(
        g_base64_encode(png.data(), SDL_RWtell(stream.get())), g_free);
    return fmt::format("data:image/png;base64,{}", base64.get());
}

std::string tintSteps(const Element& emoji) {
    // With none of the three there is nothing to filter. With one, the others take neutral values:
    // hue 0, saturation 1 and brightness 1.
    if (!emoji.find("hue") && !emoji.find("saturation") && !emoji.find("brightness")) return {};
    // Each step without an input takes the result of the one before. The last scales red, green
    // and blue, leaves alpha alone, and names its result for the outline steps.
    return fmt::format(R"(<feColorMatrix type="hueRotate" values="{0}"/>
        <feColorMatrix type="saturate" values="{1}"/>
        <feColorMatrix values="{2} 0 0 0 0  0 {2} 0 0 0  0 0 {2} 0 0  0 0 0 1 0" result="art"/>)",
                       emoji.number("hue", 0), emoji.number("saturation", 1),
                       emoji.number("brightness", 1));
}

/// A blur cut off at a low level grows the shape with round corners; dilation would square them.
std::string outlineSteps(const Element& emoji, std::string_view art) {
    const auto* color = emoji.find("outline");
    if (!color) return {};
    if (!parseColor(*color)) throw Error(emoji.place, "'{}' is not a colour", *color);
    // The blurred alpha a becomes 16a - 0.6, clamped to 0 and 1: nothing up to 0.0375 and solid
    // from 0.1, which leaves a narrow soft edge. The default width of 3 blurs by 2.4. The flood
    // colours the grown shape, and the last step lays the art over it.
    return fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>
        <feComponentTransfer result="grown">
            <feFuncA type="linear" slope="16" intercept="-0.6"/>
        </feComponentTransfer>
        <feFlood flood-color="{}"/>
        <feComposite in2="grown" operator="in" result="outline"/>
        <feComposite in="{}" in2="outline"/>)",
                       emoji.number("outlineWidth", 3) * 0.8, *color, art);
}

class Painter {
public:
    explicit Painter(const Element& svg) {
        std::vector<double> box;
        for (const auto& word : words(svg.require("viewBox"))) {
            box.push_back(parseNumber(word).value_or(0));
        }
        if (box.size() != 4) throw Error(svg.place, "viewBox must be four numbers");
        // A viewBox of "0 0 100 50" has its middle at 50, 25, where an emoji without x and y goes.
        _middleX = box[0] + box[2] / 2;
        _middleY = box[1] + box[3] / 2;
    }

    void visit(Element& element) {
        // Children of an emoji are not carried over. The walk goes on into the new group, which
        // holds no emoji.
        if (element.tag == "emoji") element = draw(element);
        for (auto& child : element.children) visit(child);
    }

private:
    Element draw(const Element& emoji) {
        emoji.allowOnly({"char", "size", "x", "y", "rotate", "flip", "opacity", "hue", "saturation",
                         "brightness", "outline", "outlineWidth", "id"});
        const double height = emoji.number("size");
        // A size of 64 gives a width of 64 * 136 / 128 = 68.
        const double width = height * GLYPH_WIDTH / GLYPH_HEIGHT;
        // Centred on the origin, so that turning and flipping happen about the middle of the
        // glyph.
        Element image{.tag = "image",
                      .attributes = {{"x", fmt::to_string(-width / 2)},
                                     {"y", fmt::to_string(-height / 2)},
                                     {"width", fmt::to_string(width)},
                                     {"height", fmt::to_string(height)},
                                     {"href", glyphUrl(emoji)}}};
        Element group{.tag = "g",
                      .attributes = {{"transform", transformOf(emoji)},
                                     {"opacity", fmt::to_string(emoji.number("opacity", 1))}}};
        if (const auto* id = emoji.find("id")) group.set("id", *id);

        const auto tint = tintSteps(emoji);
        // The outline goes under the tinted art if there is any, and otherwise under the untouched
        // image.
        const auto steps = tint + outlineSteps(emoji, tint.empty() ? "SourceGraphic" : "art");
        if (!steps.empty()) {
            // Filters are referred to by id, so the count runs on through the whole picture.
            const auto id = fmt::format("emoji-filter-{}", _filterCount++);
            image.set("filter", fmt::format("url(#{})", id));
            // The region reaches a quarter of the image beyond each side, because an outline grows
            // past the glyph and is cut off at the region's edge.
            group.children.push_back(
                parseXml(emoji.place, fmt::format(R"(<filter id="{}" x="-25%" y="-25%" width="150%"
                    height="150%" color-interpolation-filters="sRGB">{}</filter>)",
                                                  id, steps)));
        }
        group.children.push_back(std::move(image));
        return group;
    }

    std::string transformOf(const Element& emoji) const {
        // SVG applies the rightmost step first: the image is flipped, then turned, then moved into
        // place.
        return fmt::format("translate({} {}) rotate({}) scale({} 1)", emoji.number("x", _middleX),
                           emoji.number("y", _middleY), emoji.number("rotate", 0),
                           isTrue(emoji.get("flip", "")) ? -1 : 1);
    }

    double _middleX = 0;
    double _middleY = 0;
    int _filterCount = 0;
};

}  // namespace

Element withEmojiDrawn(Element svg) {
    Painter(svg).visit(svg);
    return svg;
}

}  // namespace bake
