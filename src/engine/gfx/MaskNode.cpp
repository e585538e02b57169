/*
 * Draws a subtree through the alpha of a picture by placing the children's drawing between the
 * renderer's pushMask and popMask; with no picture set it draws and hit-tests as a plain node.
 */
#include "engine/gfx/MaskNode.h"

#include "engine/gfx/Renderer.h"

namespace engine {

void MaskNode::setMask(SpriteFrame mask, Vec2 center, float alphaThreshold) {
    _mask = std::move(mask);
    _rect = _mask.centeredOn(center);
    _threshold = alphaThreshold;
}

void MaskNode::drawTree(Renderer& renderer, const DrawState& state) {
    if (!_mask) {
        Node::drawTree(renderer, state);
    } else if (renderer.isInClip(state.toWorld.apply(_rect))) {
        // The rectangle goes in untransformed, since pushMask applies toWorld itself.
        renderer.pushMask({.rect = _rect, .maskSource = _mask.rect},
                          {.mask = _mask.texture.get(), .maskThreshold = _threshold},
                          state.toWorld);
        Node::drawTree(renderer, state);
        renderer.popMask();
    }
}

bool MaskNode::hidesDescendantsAt(Vec2 world) const {
    return Node::hidesDescendantsAt(world) || (_mask && !_rect.contains(convertToNodeSpace(world)));
}

}  // namespace engine
