// A sprite whose borders keep their size while its middle stretches.
#pragma once

#include "engine/gfx/Sprite.h"

namespace engine {

/// The borders are the frame's own unless others are set; without any it stretches evenly.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    /// Unlike a plain sprite, it keeps its size once it has one.
    void setSpriteFrame(SpriteFrame frame) override;

    Insets getInsets() const { return _insets.value_or(getSpriteFrame().insets); }
    void setInsets(Insets insets) { _insets = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Insets> _insets;
};

}  // namespace engine
