// Points, sizes, rectangles, colours and the 2D transform. Units are points, and y runs upwards.
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 extent() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }

    /// Half-open, so that two abutting rectangles share no point.
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }

    /// Empty when the two do not meet.
    Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;

    /// Maps a point back. Where there is no way back (scale 0) the result lies inside nothing.
    Vec2 unapply(Vec2 p) const;

    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

}  // namespace engine
