// Fits the virtual screen to the device, names the anchors of the visible area, and holds the two
// point tests on which every tap rests.
#pragma once

#include <optional>

#include "engine/Context.h"
#include "engine/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

/// The anchors by name, for tables that say where a position is measured from.
enum class BenchmarkType {
    top,
    bottom,
    left,
    right,
    center,
    left_top,
    left_bottom,
    right_top,
    right_bottom,
    trimed_left,
    trimed_right,
    trimed_left_top,
    trimed_right_top,
    trimed_right_bottom,
    trimed_left_bottom,
};

class CoordinateController : public engine::Singleton<CoordinateController> {
public:
    using Vec2 = engine::Vec2;

    /// Called once, before any scene exists; a later change of the screen's size is not followed.
    void setVirtualWin(float width, float height);

    engine::Size getDesignedSize() const { return _designedSize; }
    engine::Size getScreenSize() const { return _visibleSize; }

    Vec2 getLeftBottom() const { return anchor(0, 0); }
    Vec2 getBottom() const { return anchor(0.5, 0); }
    Vec2 getRightBottom() const { return anchor(1, 0); }
    Vec2 getLeft() const { return anchor(0, 0.5); }
    Vec2 getCenter() const { return anchor(0.5, 0.5); }
    Vec2 getRight() const { return anchor(1, 0.5); }
    Vec2 getLeftTop() const { return anchor(0, 1); }
    Vec2 getTop() const { return anchor(0.5, 1); }
    Vec2 getRightTop() const { return anchor(1, 1); }

    // All six move left by half of what a narrow screen cuts off, the right ones too.
    Vec2 getTrimedLeft() const { return trimmed(getLeft()); }
    Vec2 getTrimedRight() const { return trimmed(getRight()); }
    Vec2 getTrimedLeftTop() const { return trimmed(getLeftTop()); }
    Vec2 getTrimedRightTop() const { return trimmed(getRightTop()); }
    Vec2 getTrimedLeftBottom() const { return trimmed(getLeftBottom()); }
    Vec2 getTrimedRightBottom() const { return trimmed(getRightBottom()); }

    /// Without a name, the bottom left corner.
    Vec2 getBenchmark(std::optional<BenchmarkType> name) const;
    Vec2 getCoordinate(std::optional<BenchmarkType> name, Vec2 offset) const {
        return getBenchmark(name) + offset;
    }

    static bool isTouch(const engine::Touch& touch, const engine::Node& node) {
        return node.contains(touch.location);
    }
    /// Whether a finger ended near enough to its start for a tap.
    static bool isClosed(Vec2 a, Vec2 b);
    static bool isEqual(Vec2 a, Vec2 b) { return a == b; }

private:
    Vec2 anchor(float x, float y) const { return _visibleSize.extent() * Vec2(x, y); }
    Vec2 trimmed(Vec2 point) const {
        return point - Vec2((_designedSize.width - _visibleSize.width) / 2, 0);
    }

    engine::Size _designedSize{1280, 720};
    engine::Size _visibleSize = _designedSize;
};
