// A list of listeners to one notice.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Subscription.h"

namespace engine {

/// Defined with the engine's errors, which are told through signals themselves.
void reportEscape(const std::exception& error);

/// Tells its listeners in the order of registration. One that is removed meanwhile is skipped and
/// one that is added meanwhile waits for the next notice; a listener may destroy the signal. An
/// exception that escapes a listener is reported, and the others are still told.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription connect(Listener listener) {
        const Listener* entry =
            _listeners->emplace_back(std::make_shared<Listener>(std::move(listener))).get();
        return Subscription([source = std::weak_ptr(_listeners), entry] {
            if (const auto listeners = source.lock()) remove(*listeners, entry);
        });
    }

    void emit(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : List(*listeners)) {
            if (std::ranges::find(*listeners, listener) == listeners->end()) continue;
            try {
                (*listener)(args...);
            } catch (const std::exception& error) {
                reportEscape(error);
            }
        }
    }

    bool empty() const { return _listeners->empty(); }

private:
    using List = std::vector<std::shared_ptr<Listener>>;

    static void remove(List& listeners, const Listener* entry) {
        const auto found = std::ranges::find(listeners, entry, &List::value_type::get);
        // What the listener captured may hold subscriptions of its own: it dies after the erase.
        const auto doomed = std::move(*found);
        listeners.erase(found);
    }

    std::shared_ptr<List> _listeners = std::make_shared<List>();
};

}  // namespace engine
