/*
 * Shows a picture as one textured quad that fills the content. Setting a frame also sets the
 * content size. Drawing goes through drawPart, which mirrors, then crops, then cuts to the mask,
 * and maps what remains back to texture pixels for the renderer.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/SpriteFrameCache.h"

namespace engine {
namespace {

/// The pixels that fill `part`, when `source` (whose y runs downwards) fills `whole`.
Rect sourceOfPart(const Rect& part, const Rect& whole, const Rect& source) {
    // For a whole of 100 by 50 filled from 200 by 100 pixels at the origin, the lower left part of
    // 50 by 25 gives x 0, y 50, width 100 and height 50.
    const Vec2 scale = source.size().extent() / whole.size().extent();
    return {source.x + (part.x - whole.x) * scale.x,
            source.y + (whole.top() - part.top()) * scale.y, part.width * scale.x,
            part.height * scale.y};
}

}  // namespace

Sprite::Sprite(std::string_view image) : Sprite(SpriteFrameCache::getInstance().getImage(image)) {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchorPoint({0.5f, 0.5f});
    Sprite::setSpriteFrame(std::move(frame));
}

void Sprite::setImage(std::string_view image) {
    // This call is virtual, so a NineSlice applies its own rule about size.
    setSpriteFrame(SpriteFrameCache::getInstance().getImage(image));
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    _frame = std::move(frame);
    Node::setContentSize(_frame.rect.size());
}

void Sprite::setMask(SpriteFrame mask, Vec2 center, float alphaThreshold) {
    _mask = std::move(mask);
    _maskRect = _mask.centeredOn(center);
    _maskThreshold = alphaThreshold;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (_frame) drawPart(renderer, state, getContentRect(), _frame.rect);
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, Rect rect, Rect source) const {
    // Mirrored first, so that crop and mask stay in unmirrored content coordinates. In a width of
    // 100, a part from 0 to 20 moves to 80 to 100 and reads its pixels from right to left.
    if (_flippedX) {
        rect.x = getContentSize().width - rect.right();
        source = {source.right(), source.y, -source.width, source.height};
    }
    if (_flippedY) {
        rect.y = getContentSize().height - rect.top();
        source = {source.x, source.top(), source.width, -source.height};
    }
    Quad quad{rect, source};
    if (_crop) quad.rect = quad.rect.intersection(*_crop);
    if (_mask) quad.rect = quad.rect.intersection(_maskRect);
    // Returning here also keeps sourceOfPart from dividing by the size of an empty rectangle.
    if (quad.rect.empty()) return;

    if (quad.rect != rect) quad.source = sourceOfPart(quad.rect, rect, source);
    if (_mask) quad.maskSource = sourceOfPart(quad.rect, _maskRect, _mask.rect);
    const Paint paint{.texture = _frame.texture.get(),
                      .color = getColor(),
                      .blend = _blend,
                      .shader = _shader.get(),
                      .mask = _mask.texture.get(),
                      .maskThreshold = _maskThreshold};
    renderer.draw(quad, paint, state);
}

}  // namespace engine
