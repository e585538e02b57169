/*
 * Maps rectangles forwards to their bounding boxes, and points backwards through the inverse
 * matrix.
 */
#include "engine/Geometry.h"

#include <cmath>
#include <limits>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // A quarter turn (a = 0, b = 1, c = -1, d = 0) makes a 4 by 2 rectangle 2 by 4.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Vec2 Transform::unapply(Vec2 p) const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return Vec2(std::numeric_limits<float>::lowest());
    const float x = p.x - tx;
    const float y = p.y - ty;
    return {(d * x - c * y) / determinant, (a * y - b * x) / determinant};
}

}  // namespace engine
