// What the renderer hands to the graphics device: batches of quads, one draw call each.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/Geometry.h"

namespace engine {

class ShaderProgram;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec2 maskUv;
    /// Which of the batch's textures to read; negative for plain colour.
    float slot;
    /// Negative without a mask.
    float maskThreshold;
    /// Premultiplied. An alpha of 0 adds light, so both blend modes share a batch.
    Color color;
};

enum class StencilMode { TEST, RAISE, LOWER };

struct Batch {
    static constexpr std::size_t CORNERS = 4;
    static constexpr std::size_t MAX_TEXTURES = 4;
    /// As many as 16-bit indices reach.
    static constexpr std::size_t MAX_QUADS = 16384;

    /// Four to a quad: bottom left, bottom right, top left, top right. They live to the end of the
    /// draw call.
    std::span<const Vertex> vertices;
    std::array<Texture*, MAX_TEXTURES> textures{};
    Texture* mask = nullptr;
    const ShaderProgram* shader = nullptr;
    /// In world coordinates.
    Rect clip;
    /// Only pixels that lie within this many masks are touched.
    int stencilDepth = 0;
    StencilMode stencil = StencilMode::TEST;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    virtual void draw(const Batch& batch) = 0;
};

}  // namespace engine
