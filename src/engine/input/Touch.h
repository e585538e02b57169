// The one touch (the mouse on a desktop), and what listens to it.
#pragma once

#include <functional>

#include "engine/Geometry.h"

namespace engine {

/// Locations are in world coordinates.
struct Touch {
    Vec2 start{};
    Vec2 previous{};
    Vec2 location{};
};

/// A listener is offered every touch, wherever it lands and whether or not its node shows.
struct TouchListener {
    /// True claims the touch: its moves and its end or cancellation follow.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    /// Also called when the node leaves the running scene in the middle of its touch.
    std::function<void(const Touch&)> onCancelled;

    /// A claimed touch is not offered to what lies below.
    bool swallows = false;
    /// Is offered even a touch that one of its node's descendants swallowed, as a list must be.
    bool oversees = false;
    /// Hears the second tap of a double tap, as controls that page, scroll or select do. Every
    /// other listener, and all that lies beneath, hears it not at all: it would act twice, or act
    /// on what the first tap put in its place.
    bool hearsRepeats = false;
};

}  // namespace engine
