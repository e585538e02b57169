// A rectangle of one colour.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The colour's alpha thins the rectangle alone; the node's opacity reaches its children too.
class ColorLayer : public Layer {
public:
    /// The size of the visible area.
    explicit ColorLayer(Color color = {}) { setColor(color); }
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
