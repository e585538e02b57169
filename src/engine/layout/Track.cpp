/*
 * Does the arithmetic between two keys: KeyTrack turns the time into a share with applyEase, then
 * passes that share to blend.
 */
#include "engine/layout/Track.h"

#include <cmath>
#include <numbers>

namespace engine {

float applyEase(Ease ease, float time) {
    constexpr float OVERSHOOT = 1.7f;
    // The floor is met at a fifth of the time, at three fifths and at the end.
    constexpr float BOUNCE_ANGLE = 2.5f * std::numbers::pi_v<float>;

    const float left = 1 - time;
    switch (ease) {
        case Ease::LINEAR: return time;
        case Ease::IN: return time * time;
        case Ease::OUT: return 1 - left * left;
        case Ease::IN_OUT: return time * time * (3 - 2 * time);
        // Passes 1 once left is below 1.7 times time: at 0.5 it gives 1 - 0.25 * (0.5 - 0.85),
        // about 1.09.
        case Ease::BACK: return 1 - left * left * (left - OVERSHOOT * time);
        case Ease::BOUNCE: return 1 - left * left * std::abs(std::cos(time * BOUNCE_ANGLE));
        case Ease::STEP: return 0;
    }
    return time;
}

float blend(float from, float to, float share) {
    return std::lerp(from, to, share);
}

Color blend(Color from, Color to, float share) {
    const auto channel = [&](std::uint8_t Color::*member) {
        // An overshooting share leaves the byte range: 0 to 255 at 1.09 gives 278, which would
        // wrap to 22 without the clamp.
        const long value = std::lround(blend(from.*member, to.*member, share));
        return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace engine
