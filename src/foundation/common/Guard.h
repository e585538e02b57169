// Ties callbacks, listeners and timers to the life of their owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Subscription.h"

/// A base for whatever hands callbacks to something that may outlive it. The guard is released
/// when the owner is closed, or at the latest when it is destroyed.
class Guarded {
public:
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    /// A callback that does nothing once the guard has been released.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [ alive = std::weak_ptr(_alive), callback = std::move(callback) ]<class... Args>
            requires std::invocable<const Callback&, Args...>(Args && ... args)
        {
            if (!alive.expired()) callback(std::forward<Args>(args)...);
        };
    }

    /// The same, holding a count of the loading indicator until just before it first runs (owner
    /// alive or not), or until its last copy is dropped.
    template <class Callback>
    auto guarded(engine::Subscription hold, Callback callback) const {
        return holding(std::move(hold), guarded(std::move(callback)));
    }

    /// The same for a wait that goes on into another request: the callback takes the count as its
    /// first argument, to hand on to that request. A count that it does not take is released once
    /// it has run, or when its last copy is dropped; while the owner is gone it only releases.
    template <class Callback>
    auto relaying(engine::Subscription hold, Callback callback) const {
        return [
            alive = std::weak_ptr(_alive),
            hold = std::make_shared<engine::Subscription>(std::move(hold)),
            callback = std::move(callback)
        ]<class... Args>(Args && ... args)
            requires std::invocable<const Callback&, engine::Subscription, Args...>
        {
            engine::Subscription count = std::exchange(*hold, {});
            if (!alive.expired()) callback(std::move(count), std::forward<Args>(args)...);
        };
    }

    /// A callback that needs no owner but holds a count in the same way.
    template <class Callback>
    static auto holding(engine::Subscription hold, Callback callback) {
        return [
            hold = std::make_shared<engine::Subscription>(std::move(hold)),
            callback = std::move(callback)
        ]<class... Args>
            requires std::invocable<const Callback&, Args...>(Args && ... args)
        {
            hold->reset();
            callback(std::forward<Args>(args)...);
        };
    }

    /// Keeps a listener or timer until the guard is released.
    void keep(engine::Subscription subscription) {
        if (_alive) _subscriptions.push_back(std::move(subscription));
    }

    bool isReleased() const { return !_alive; }

protected:
    Guarded() = default;
    ~Guarded() = default;

    /// For good: later callbacks and subscriptions are dead from the start.
    void releaseGuard() {
        _alive.reset();
        std::exchange(_subscriptions, {});
    }

    /// Silences and drops everything so far, and starts afresh.
    void renewGuard() {
        releaseGuard();
        _alive = std::make_shared<Token>();
    }

private:
    struct Token {};

    std::shared_ptr<Token> _alive = std::make_shared<Token>();
    std::vector<engine::Subscription> _subscriptions;
};
