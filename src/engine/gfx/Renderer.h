// Gathers the quads that nodes draw into as few draw calls as it can, and clips them.
#pragma once

#include <chrono>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace engine {

enum class BlendMode { NORMAL, ADDITIVE };

/// A rectangle of a node, and the pixels of a texture that fill it.
struct Quad {
    Rect rect;
    /// From the texture's top left corner. A negative width or height flips.
    Rect source;
    /// The same for the paint's mask.
    Rect maskSource;
};

/// How a quad is filled. What it points to must live to the end of the frame.
struct Paint {
    /// Null for plain colour.
    Texture* texture = nullptr;
    Color color;
    BlendMode blend = BlendMode::NORMAL;
    const ShaderProgram* shader = nullptr;
    /// The quad shows only where the mask's alpha is above the threshold.
    Texture* mask = nullptr;
    float maskThreshold = 0;
};

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    /// Quads left out because they lay outside the clip.
    int culled = 0;
    /// Of the main thread, in the driver's clearing, drawing and handing over of the frame, swap
    /// included: with a software driver, its rasterising.
    std::chrono::nanoseconds drawingTime{};
};

class Renderer {
public:
    explicit Renderer(GraphicsDevice& device) : _device(device) {}

    /// Draws one frame of a tree.
    RenderStats render(Node& root, Size visibleSize, float pixelsPerPoint);
    float getPixelsPerPoint() const { return _pixelsPerPoint; }

    void draw(const Quad& quad, const Paint& paint, const DrawState& state);

    /// Narrows the clip to a world rectangle until the matching `popClip`.
    void pushClip(const Rect& world);
    void popClip() { _clips.pop_back(); }
    /// Whether anything of a world rectangle lies within the clip.
    bool isInClip(const Rect& world) const { return !_clips.back().intersection(world).empty(); }

    /// Narrows the clip to where the paint's mask lets a quad show, until the matching `popMask`.
    void pushMask(const Quad& quad, const Paint& paint, const Transform& toWorld);
    void popMask();

private:
    struct Mask {
        Quad quad;
        Paint paint;
        Transform toWorld;
    };

    /// A batch that waits for the end of the frame, and where its vertices begin.
    struct Queued {
        Batch batch;
        std::size_t first = 0;
    };

    std::size_t batchSize() const { return _vertices.size() - _batchFirst; }
    bool fitsBatch(const Paint& paint, const Rect& bounds) const;
    int slotFor(const Texture* texture) const;
    void stamp(const Mask& mask, StencilMode mode);
    void flush();
    void resetBatch();

    GraphicsDevice& _device;
    /// The one being gathered, whose vertices are those from `_batchFirst` on.
    Batch _batch;
    std::size_t _batchFirst = 0;
    /// The frame's batches reach the device together at its end, once every glyph that it shows
    /// has been drawn into its page: a software rasteriser finishes all that it has been given
    /// before it changes a texture in use.
    std::vector<Queued> _queued;
    /// The frame's vertices, batch after batch; the room is kept for the next frame.
    std::vector<Vertex> _vertices;
    std::vector<Rect> _clips;
    std::vector<Mask> _masks;
    RenderStats _stats;
    float _pixelsPerPoint = 1;
};

}  // namespace engine
