// The callback that services take from their callers.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Errors.h"
#include "engine/Subscription.h"
#include "foundation/common/Maybe.h"

/// Made from a function that takes the arguments, or from one that takes none. It may be left out:
/// calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Callback>) &&
                (std::invocable<Function&, Args...> || std::invocable<Function&>)
    Callback(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            _function = std::move(function);
        } else if (!isAbsent(function)) {
            _function = [function = std::move(function)](const Args&...) mutable { function(); };
        }
    }

    void operator()(Args... args) const {
        if (_function) _function(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _function != nullptr; }
    bool operator==(std::nullptr_t) const { return _function == nullptr; }

private:
    std::function<void(Args...)> _function;
};

/// The callback, with something to do if its last copy is dropped before it was ever called: that
/// is how a caller learns that no answer will come, through any number of services. `onDropped`
/// tidies up and must not ask again.
///
///     service.sign(orElse(guarded([this] { showReward(); }), guarded([this] { _busy = false; })));
template <class Function>
auto orElse(Function function, Callback<> onDropped) {
    auto pending = std::make_shared<engine::Subscription>(
        [onDropped = std::move(onDropped)] { engine::callSafely(onDropped); });
    return [pending = std::move(pending), function = std::move(function)]<class... Args>(
               Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
        pending->detach();
        return function(std::forward<Args>(args)...);
    };
}
