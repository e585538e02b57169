// A node that shows a picture, stretched to its content size and anchored at its centre.
#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    /// Empty, and without size.
    Sprite() : Sprite(SpriteFrame{}) {}
    /// The frame of that name, or else the picture file.
    explicit Sprite(std::string_view image);
    explicit Sprite(TexturePtr texture) : Sprite(SpriteFrame::of(std::move(texture))) {}
    explicit Sprite(SpriteFrame frame);

    // Each of these also takes the picture's size. A missing one is reported and leaves it empty.

    /// The frame of that name, or else the picture file.
    void setImage(std::string_view image);
    void setTexture(TexturePtr texture) { setSpriteFrame(SpriteFrame::of(std::move(texture))); }
    virtual void setSpriteFrame(SpriteFrame frame);

    const SpriteFrame& getSpriteFrame() const { return _frame; }
    const TexturePtr& getTexture() const { return _frame.texture; }

    /// Mirrors the picture in place; the children stay as they are.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    BlendMode getBlendMode() const { return _blend; }
    void setBlendMode(BlendMode blend) { _blend = blend; }
    /// Null for the normal look.
    const ShaderPtr& getShader() const { return _shader; }
    void setShader(ShaderPtr shader) { _shader = std::move(shader); }

    /// Shows only the part within a rectangle of the content, as a bar that fills does.
    void setCrop(std::optional<Rect> crop) { _crop = crop; }
    /// Shows the picture only where the mask's alpha is above the threshold (0 to 1). The mask
    /// keeps its size, centred on a point of the content. Far cheaper than a `MaskNode`.
    void setMask(SpriteFrame mask, Vec2 center, float alphaThreshold);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// Fills a rectangle of the content from a part of the texture, flipped, cropped and masked.
    void drawPart(Renderer& renderer, const DrawState& state, Rect rect, Rect source) const;

private:
    SpriteFrame _frame;
    ShaderPtr _shader;
    BlendMode _blend = BlendMode::NORMAL;
    bool _flippedX = false;
    bool _flippedY = false;
    std::optional<Rect> _crop;
    SpriteFrame _mask;
    Rect _maskRect;
    float _maskThreshold = 0;
};

}  // namespace engine
