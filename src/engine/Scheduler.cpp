#include "engine/Scheduler.h"

#include "engine/Errors.h"

namespace engine {

TimerId Scheduler::schedule(std::function<void()> callback, Seconds interval, int times) {
    // An interval may come from a server; a year is "never" and cannot overflow.
    const auto step = std::chrono::round<std::chrono::nanoseconds>(
        std::clamp<Seconds>(interval, 0s, std::chrono::years(1)));
    const TimerId id{++_lastId};
    _timers[id] =
        std::make_shared<Timer>(Timer{std::move(callback), step, _clock.now() + step, times});
    return id;
}

void Scheduler::unschedule(TimerId id) {
    // Extracted first, because what the callback captured may end other timers as it dies.
    const auto doomed = _timers.extract(id);
}

Subscription Scheduler::scoped(TimerId id) {
    return Subscription([id] {
        if (auto* scheduler = Context::find<Scheduler>()) scheduler->unschedule(id);
    });
}

void Scheduler::update() {
    const auto now = _clock.now();
    const TimerId newest{_lastId};
    for (auto next = _timers.begin(); next != _timers.end() && next->first <= newest;) {
        if (next->second->due > now) {
            ++next;
            continue;
        }
        const auto [id, timer] = *next;
        // A repeating timer keeps its beat, but does not make up for beats lost to a stall.
        timer->due += timer->interval;
        if (timer->due <= now) timer->due = now + timer->interval;
        if (timer->remaining > 0 && --timer->remaining == 0) unschedule(id);
        callSafely(timer->callback);
        next = _timers.upper_bound(id);
    }
}

void Scheduler::shutdown() {
    while (!_timers.empty()) unschedule(_timers.begin()->first);
}

}  // namespace engine
