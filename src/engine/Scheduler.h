// Timers on the frame loop. They belong to no scene and go on through scene changes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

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

    /// A handle that ends the timer with itself.
    static Subscription scoped(TimerId id);

    std::size_t timerCount() const { return _timers.size(); }

    void update();
    void shutdown();

private:
    struct Timer {
        std::function<void()> callback;
        std::chrono::nanoseconds interval;
        std::chrono::nanoseconds due;
        int remaining;
    };

    const Clock& _clock = Clock::getInstance();
    std::map<TimerId, std::shared_ptr<Timer>> _timers;
    std::uint64_t _lastId = 0;
};

}  // namespace engine
