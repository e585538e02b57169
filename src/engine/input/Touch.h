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
    /// The second of a double tap, given to the control that took the first as a tap and does not
    /// hear repeats: it may hold or drag, but it is no tap.
    bool again = false;
};

/// A listener is offered every touch that its hit test lets in, whether or not its node shows.
struct TouchListener {
    /// Whether a touch that begins at this world point would be its own: the hit test, which
    /// changes nothing. The dispatcher also asks it where a touch did not begin, to tell what a
    /// control could be reached at. Without one, every point is.
    std::function<bool(Vec2)> hits;
    /// True claims the touch: its moves and its end or cancellation follow.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    /// True when the listener took the touch as a tap and acted on it: not a miss, a drag, a
    /// scroll, a hold or a backdrop's touch. Only such a touch can be the first of a double tap.
    std::function<bool(const Touch&)> onEnded;
    /// Also called when the node leaves the running scene in the middle of its touch.
    std::function<void(const Touch&)> onCancelled;

    /// A claimed touch is not offered to what lies below.
    bool swallows = false;
    /// Is offered even a touch that one of its node's descendants swallowed, as a list must be.
    bool oversees = false;
    /// Acts as a touch begins, as a picker that chooses at once does: each touch that it claims is
    /// taken as a tap, though its node may close before the touch ends.
    bool actsOnPress = false;
    /// Takes the second tap of a double tap on itself as a tap, as controls whose every tap acts
    /// do: those that page, scroll, select or switch. Any other control that took the first hears
    /// it as `again`, and would act twice if it tapped.
    bool hearsRepeats = false;
};

}  // namespace engine
