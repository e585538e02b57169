// Timers on the frame loop. They belong to no scene and go on through scene changes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Subscription.h"

namespace engine {

/// Never reused; the default value names no timer.
enum class TimerId : std::uint64_t {};

class Scheduler : public Singleton<Scheduler> {
public:
    static constexpr int FOREVER = 0;

    /// Calls back `times` times, first one interval from now and at most once a frame: an interval
    /// of 0 means every frame. A timer made by a timer's callback waits for the next frame.
    TimerId schedule(std::function<void()> callback, Seconds interval, int times = FOREVER);

    /// Harmless for a timer that has ended, and from the timer's own callback.
    void unschedule(TimerId id);

    /// A handle that ends the timer of the current scheduler with itself. Once that scheduler is
    /// gone, the handle does nothing.
    static Subscription scoped(TimerId id);

    std::size_t timerCount() const { return _timers->size(); }

    /// While paused, the timers' time stands still: a timer falls due as much later as the pause
    /// lasted, and one made meanwhile counts from its end.
    void pause();
    void resume();

    void update();
    void shutdown();

private:
    struct Timer {
        std::function<void()> callback;
        std::chrono::nanoseconds interval;
        std::chrono::nanoseconds due;
        int remaining;
    };
    using Timers = std::map<TimerId, std::shared_ptr<Timer>>;

    /// The clock's time less the pauses.
    std::chrono::nanoseconds now() const { return _pausedAt.value_or(_clock.now() - _paused); }

    const Clock& _clock = Clock::getInstance();
    std::shared_ptr<Timers> _timers = std::make_shared<Timers>();
    std::uint64_t _lastId = 0;
    std::chrono::nanoseconds _paused{};
    std::optional<std::chrono::nanoseconds> _pausedAt;
};

}  // namespace engine
