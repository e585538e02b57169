/*
 * Chooses how the designed screen is fitted to the device and stores the resulting visible size,
 * from which the header computes every anchor. Lookups by name end in those same getters, so they
 * give usable values for the device only after setVirtualWin has run.
 */
#include "foundation/CoordinateController.h"

#include <cmath>

#include "engine/gfx/Window.h"

using engine::FitPolicy;
using engine::Vec2;

namespace {

// The shapes of screen that are filled from edge to edge; any other gets borders.
constexpr double NARROWEST_RATIO = 1.64;
// Just above 16:9, which is about 1.778.
constexpr double WIDEST_RATIO = 1.779;

constexpr float TAP_SLOP = 20;

}  // namespace

void CoordinateController::setVirtualWin(float width, float height) {
    auto& window = engine::Window::getInstance();
    const engine::Size frame = window.getFrameSize();
    const double ratio = static_cast<double>(frame.width) / frame.height;
    // A 1920 by 1080 frame has a ratio of about 1.778 and fills the screen; 2340 by 1080, about
    // 2.17, gets borders.
    const bool fills = ratio >= NARROWEST_RATIO && ratio <= WIDEST_RATIO;

    _designedSize = {width, height};
    window.setDesignResolution(_designedSize,
                               fills ? FitPolicy::FIXED_HEIGHT : FitPolicy::SHOW_ALL);
    // Read last, because the visible size depends on the resolution and policy just set.
    _visibleSize = window.getVisibleSize();
}

Vec2 CoordinateController::getBenchmark(std::optional<BenchmarkType> name) const {
    using enum BenchmarkType;
    switch (name.value_or(left_bottom)) {
        case top: return getTop();
        case bottom: return getBottom();
        case left: return getLeft();
        case right: return getRight();
        case center: return getCenter();
        case left_top: return getLeftTop();
        case left_bottom: return getLeftBottom();
        case right_top: return getRightTop();
        case right_bottom: return getRightBottom();
        case trimed_left: return getTrimedLeft();
        case trimed_right: return getTrimedRight();
        case trimed_left_top: return getTrimedLeftTop();
        case trimed_right_top: return getTrimedRightTop();
        case trimed_right_bottom: return getTrimedRightBottom();
        case trimed_left_bottom: return getTrimedLeftBottom();
    }
    // Reached only by a value that matches no enumerator.
    return getLeftBottom();
}

bool CoordinateController::isClosed(Vec2 a, Vec2 b) {
    // Each axis is tested alone, so the area is a square: 20 off on both axes still passes, 21 on
    // one does not.
    return std::abs(a.x - b.x) <= TAP_SLOP && std::abs(a.y - b.y) <= TAP_SLOP;
}
