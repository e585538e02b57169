#include "engine/Scheduler.h"

#include "engine/Errors.h"

namespace engine {

TimerId Scheduler::schedule(std::function<void()> callback, Seconds interval, int times) {
    // An interval may come from a server; a year is "never" and cannot overflow. Not a number is
    // taken as 0, which the clamp would let through.
    if (!(interval >= 0s)) interval = 0s;
    const auto step = std::chrono::round<std::chrono::nanoseconds>(
        std::clamp<Seconds>(interval, 0s, std::chrono::years(1)));
    const TimerId id{++_lastId};
    (*_timers)[id] = std::make_shared<Timer>(Timer{std::move(callback), step, now() + step, times});
    return id;
}

void Scheduler::unschedule(TimerId id) {
    // Extracted first, because what the callback captured may end other timers as it dies.
    const auto doomed = _timers->extract(id);
}

Subscription Scheduler::scoped(TimerId id) {
    const auto* scheduler = Context::find<Scheduler>();
    if (!scheduler) return {};
    return Subscription([id, source = std::weak_ptr(scheduler->_timers)] {
        if (const auto timers = source.lock()) {
            const auto doomed = timers->extract(id);
        }
    });
}

void Scheduler::pause() {
    if (!_pausedAt) _pausedAt = now();
}

void Scheduler::resume() {
    if (!_pausedAt) return;
    _paused = _clock.now() - *_pausedAt;
    _pausedAt.reset();
}

void Scheduler::update() {
    const auto time = now();
    const TimerId newest{_lastId};
    auto& timers = *_timers;
    for (auto next = timers.begin(); next != timers.end() && next->first <= newest;) {
        if (next->second->due > time) {
            ++next;
            continue;
        }
        const auto [id, timer] = *next;
        // A repeating timer keeps its beat, but does not make up for beats lost to a stall.
        timer->due += timer->interval;
        if (timer->due <= time) timer->due = time + timer->interval;
        if (timer->remaining > 0 && --timer->remaining == 0) unschedule(id);
        callSafely(timer->callback);
        next = timers.upper_bound(id);
    }
}

void Scheduler::shutdown() {
    while (!_timers->empty()) unschedule(_timers->begin()->first);
}

}  // namespace engine
