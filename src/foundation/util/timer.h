// Runs functions later or repeatedly. Timers belong to no scene and go on through scene changes.
#pragma once

#include <functional>
#include <utility>

#include "engine/Scheduler.h"
#include "engine/Subscription.h"

namespace util::timer {

using Id = engine::TimerId;
using Callback = std::function<void()>;

/// Calls back every `interval`, `times` times or else until it is destroyed.
inline Id create(Callback callback, engine::Seconds interval,
                 int times = engine::Scheduler::FOREVER) {
    return engine::Scheduler::getInstance().schedule(std::move(callback), interval, times);
}

inline Id runDelay(Callback callback, engine::Seconds delay) {
    return create(std::move(callback), delay, 1);
}

/// Harmless for a timer that has ended.
inline void destroy(Id id) {
    engine::Scheduler::getInstance().unschedule(id);
}

/// A repeating timer that ends with its handle: `keep(timer::every(1s, [this] { tick(); }))`.
inline engine::Subscription every(engine::Seconds interval, Callback callback,
                                  int times = engine::Scheduler::FOREVER) {
    return engine::Scheduler::scoped(create(std::move(callback), interval, times));
}

/// A delayed call that is cancelled with its handle.
inline engine::Subscription after(engine::Seconds delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

}  // namespace util::timer
