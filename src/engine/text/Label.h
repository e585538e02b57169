// A node that shows text, anchored at its centre. Its content size follows every change at once.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

struct TextStyle {
    float fontSize = 20;
    Color color;
    /// The outline lies outside the measured size.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0};
    bool bold = false;
    HAlign horizontal = HAlign::LEFT;
    VAlign vertical = VAlign::TOP;
    /// Whether a line that is wider than the dimensions is broken.
    bool wrap = true;
    /// Whether the font gets smaller until the text fits the dimensions.
    bool shrinkToFit = false;

    bool operator==(const TextStyle&) const = default;
};

class Label : public Node {
public:
    explicit Label(std::string text = {}, TextStyle style = {});
    Label(std::string text, float fontSize) : Label(std::move(text), TextStyle{fontSize}) {}

    const std::string& getString() const { return _text; }
    void setString(std::string text);

    const TextStyle& getStyle() const { return _style; }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setTextColor(Color color) { _style.color = color; }
    void setOutline(Color color, float width);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::TOP);

    /// The box that the text is wrapped and aligned in. A side of 0 follows the text.
    Size getDimensions() const { return _dimensions; }
    void setDimensions(Size dimensions);
    /// The same as `setDimensions`.
    void setContentSize(Size size) override { setDimensions(size); }

    /// The lines as they show, and their size and font size.
    const TextLayout& getLayout() const { return _layout; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct PlacedGlyph {
        SpriteFrame frame;
        /// In pixels from the content's bottom left corner.
        Rect rect;
        bool outline;
    };

    void layOut();
    Rect getTextRect() const;
    /// With the outline.
    Rect getReach() const;
    float chooseDensity(float pixelsPerPoint, const Transform& toWorld);
    void placeGlyphs(int outline);

    std::string _text;
    TextStyle _style;
    Size _dimensions;
    TextLayout _layout;

    std::vector<PlacedGlyph> _glyphs;
    /// The pixels per point that the glyphs were made for; 0 when they are out of date.
    float _density = 0;
    std::optional<float> _lastScale;
};

}  // namespace engine
