// Shows its children only where a picture is. For a single sprite, `Sprite::setMask` is cheaper.
#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Nests with other masks and with rectangle clips. Without a picture it hides nothing.
class MaskNode : public Node {
public:
    MaskNode() = default;
    MaskNode(SpriteFrame mask, Vec2 center, float alphaThreshold) {
        setMask(std::move(mask), center, alphaThreshold);
    }

    /// Children show where the mask's alpha is above the threshold (0 to 1). The mask keeps its
    /// size, centred on a point of this node.
    void setMask(SpriteFrame mask, Vec2 center, float alphaThreshold);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;
    /// Outside the mask's rectangle; within it, a touch is not refused where the mask is clear.
    bool hidesDescendantsAt(Vec2 world) const override;

private:
    SpriteFrame _mask;
    Rect _rect;
    float _threshold = 0;
};

}  // namespace engine
