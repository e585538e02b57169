// The one source of time, behind timers, animation, time-outs and the wall time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/Context.h"

using namespace std::chrono_literals;

namespace engine {

using Seconds = std::chrono::duration<double>;
using WallTime = std::chrono::system_clock::time_point;

/// Rounded up, so that 60 frames are never less than a second.
constexpr std::chrono::nanoseconds FRAME_TIME{16'666'667};

class Clock : public Singleton<Clock> {
public:
    /// Follows the device's clocks.
    Clock() = default;
    /// Stands at a wall time and moves only by `advance`.
    explicit Clock(WallTime start) : _steppedFrom(start) {}

    /// Time since the clock was made; it never runs backwards.
    std::chrono::nanoseconds now() const {
        return _steppedFrom ? _stepped : std::chrono::steady_clock::now() - _start;
    }

    WallTime wallTime() const {
        return _steppedFrom ? *_steppedFrom + _stepped : std::chrono::system_clock::now();
    }

    /// The wall time in milliseconds since 1970, as servers count it.
    std::int64_t wallMillis() const { return wallTime().time_since_epoch() / 1ms; }

    void advance(std::chrono::nanoseconds step) { _stepped += step; }

    /// For a stepped clock: the wall clock is set, as a device's may be, while `now` stays.
    void setWallTime(WallTime wall) {
        if (!_steppedFrom) throw std::logic_error("only a stepped clock is set by hand");
        _steppedFrom = wall - _stepped;
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::optional<WallTime> _steppedFrom;
    std::chrono::nanoseconds _stepped{};
};

}  // namespace engine
