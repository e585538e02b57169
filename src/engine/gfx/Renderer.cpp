/*
 * Turns a tree of nodes into batches of vertices and hands them to the device at the end of the
 * frame. During the root's visit, draw culls a quad or appends its four vertices to a shared list,
 * in the current batch or a new one, and flush closes a batch and queues it. Clips and masks are
 * stacks, so pushes and pops must pair up. A clip change alone need not end a batch, while a mask
 * is stamped in a batch of its own.
 */
#include "engine/gfx/Renderer.h"

#include <algorithm>

#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/Texture.h"

namespace engine {
namespace {

constexpr std::size_t CORNERS = Batch::CORNERS;
constexpr int NO_SLOT = -1;
constexpr float NO_MASK = -1;
/// In square points. So large a quad is cheaper alone, where its shader reads a single texture.
constexpr float LARGE_AREA = 320 * 320;

using Corners = std::array<Vec2, CORNERS>;

// The order is lower left, lower right, upper left, upper right, and textureCorners must keep to
// it.
Corners placeCorners(const Rect& rect, const Transform& toWorld) {
    return {toWorld.apply(Vec2{rect.x, rect.y}), toWorld.apply(Vec2{rect.right(), rect.y}),
            toWorld.apply(Vec2{rect.x, rect.top()}), toWorld.apply(Vec2{rect.right(), rect.top()})};
}

Corners textureCorners(const Rect& source, const Texture* texture) {
    if (!texture) return {};
    // Texture y runs down, so the source's top() is the picture's lower edge and belongs to the
    // quad's lower corners.
    const Vec2 upper = source.origin() / texture->getSize().extent();
    const Vec2 lower = Vec2{source.right(), source.top()} / texture->getSize().extent();
    return {Vec2{upper.x, lower.y}, lower, upper, Vec2{lower.x, upper.y}};
}

Rect boundsOf(const Corners& corners) {
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.top() <= outer.top();
}

Color vertexColor(const Paint& paint, float opacity) {
    // The result is premultiplied: red 200 with alpha 128 at opacity 0.5 becomes 50, and its alpha
    // 64. An additive quad gets alpha 0 instead, so the blend mode lives in the vertex and
    // fitsBatch need not compare it.
    const float alpha = opacity * static_cast<float>(paint.color.a) / 255;
    const auto thin = [&](float channel) {
        // Never negative, so adding a half rounds.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(channel * alpha + .5f);
    };
    return {thin(paint.color.r), thin(paint.color.g), thin(paint.color.b),
            thin(paint.blend == BlendMode::ADDITIVE ? 0 : 255)};
}

bool sameShader(const ShaderProgram* one, const ShaderProgram* other) {
    return one == other || (one && other && *one == *other);
}

}  // namespace

RenderStats Renderer::render(Node& root, Size visibleSize, float pixelsPerPoint) {
    // An exception may have ended the last frame half way.
    _queued.clear();
    _vertices.clear();
    resetBatch();
    _batch.stencil = StencilMode::TEST;
    _masks.clear();
    _clips.assign(1, {0, 0, visibleSize.width, visibleSize.height});
    _pixelsPerPoint = pixelsPerPoint;
    _stats = {};

    root.visit(*this, {});
    flush();
    // Spans are taken only now, since the vertex list may move its storage while it still grows.
    for (std::size_t i = 0; i < _queued.size(); ++i) {
        const std::size_t end = i + 1 < _queued.size() ? _queued[i + 1].first : _vertices.size();
        Batch& batch = _queued[i].batch;
        batch.vertices = std::span(_vertices).subspan(_queued[i].first, end - _queued[i].first);
        _device.draw(batch);
    }
    _queued.clear();
    return _stats;
}

void Renderer::draw(const Quad& quad, const Paint& paint, const DrawState& state) {
    const Corners positions = placeCorners(quad.rect, state.toWorld);
    const Rect bounds = boundsOf(positions);
    if (!isInClip(bounds)) {
        ++_stats.culled;
        return;
    }
    const bool large = bounds.width * bounds.height > LARGE_AREA;
    // An empty batch never fits, so its first quad always sets shader and clip, which flush leaves
    // as they were.
    if (large || !fitsBatch(paint, bounds)) {
        flush();
        _batch.shader = paint.shader;
        _batch.clip = _clips.back();
    }
    const int slot = paint.texture ? slotFor(paint.texture) : NO_SLOT;
    if (paint.texture) _batch.textures[slot] = paint.texture;
    if (paint.mask) _batch.mask = paint.mask;

    const Corners uvs = textureCorners(quad.source, paint.texture);
    const Corners maskUvs = textureCorners(quad.maskSource, paint.mask);
    // The threshold goes with each vertex, so unmasked quads can share a batch with masked ones.
    const float threshold = paint.mask ? paint.maskThreshold : NO_MASK;
    const Color color = vertexColor(paint, state.opacity);
    for (std::size_t i = 0; i < CORNERS; ++i) {
        _vertices.push_back(
            {positions[i], uvs[i], maskUvs[i], static_cast<float>(slot), threshold, color});
    }
    ++_stats.quads;
    if (large) flush();
}

void Renderer::pushClip(const Rect& world) {
    _clips.push_back(_clips.back().intersection(world));
}

void Renderer::pushMask(const Quad& quad, const Paint& paint, const Transform& toWorld) {
    const Mask mask{quad, paint, toWorld};
    pushClip(toWorld.apply(quad.rect));
    // Stamped before the push, so that it carries the depth of the masks around it: 0 for an
    // outermost mask, whose contents then draw at depth 1.
    stamp(mask, StencilMode::RAISE);
    _masks.push_back(mask);
}

void Renderer::popMask() {
    // Mask and clip are popped after the stamp, so it lowers at the contents' depth and within the
    // clip under which it was raised.
    stamp(_masks.back(), StencilMode::LOWER);
    _masks.pop_back();
    popClip();
}

bool Renderer::fitsBatch(const Paint& paint, const Rect& bounds) const {
    if (batchSize() == 0 || batchSize() == Batch::MAX_QUADS * CORNERS) return false;
    // A change of clip does not matter to a quad that neither clip cuts.
    const Rect& clip = _clips.back();
    // With a batch clip from 0 to 100 both ways and a current one from 0 to 50, a quad from 10 to
    // 30 lies within both and still joins.
    const bool clippedAlike =
        clip == _batch.clip || (encloses(clip, bounds) && encloses(_batch.clip, bounds));
    return clippedAlike && sameShader(paint.shader, _batch.shader) &&
           (!paint.texture || slotFor(paint.texture) != NO_SLOT) &&
           (!paint.mask || !_batch.mask || paint.mask == _batch.mask);
}

int Renderer::slotFor(const Texture* texture) const {
    // Slots fill from the front, so the first empty one ends the search: with two textures bound,
    // the second gives 1 and a new one gives 2 if there is room.
    for (int slot = 0; const Texture* bound : _batch.textures) {
        if (!bound || bound == texture) return slot;
        ++slot;
    }
    return NO_SLOT;
}

void Renderer::stamp(const Mask& mask, StencilMode mode) {
    // The stencil mode holds for a whole batch, so flushes on both sides keep other quads out of
    // the stamp.
    flush();
    _batch.stencil = mode;
    draw(mask.quad, mask.paint, {mask.toWorld});
    flush();
    _batch.stencil = StencilMode::TEST;
}

void Renderer::flush() {
    if (batchSize() > 0) {
        _batch.stencilDepth = static_cast<int>(_masks.size());
        _queued.push_back({_batch, _batchFirst});
        ++_stats.drawCalls;
    }
    resetBatch();
}

void Renderer::resetBatch() {
    _batchFirst = _vertices.size();
    _batch.textures = {};
    _batch.mask = nullptr;
}

}  // namespace engine
