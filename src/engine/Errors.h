// Where the engine reports what went wrong, and the boundary round each callback it dispatches.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/Context.h"
#include "engine/Signal.h"

namespace engine {

/// A report that nobody listens to is printed on standard error.
struct Errors : Singleton<Errors> {
    /// A missing or damaged resource, or a failed device.
    Signal<std::string_view> reported;
    /// The text of an exception that escaped a callback.
    Signal<std::string_view> escaped;
    /// While `escaped` is told: an escape from one of its own listeners is only printed.
    bool escaping = false;
};

void reportError(std::string_view message);
// reportEscape(error) is declared in Signal.h, which needs it itself.

/// Calls `callback`, and reports an exception instead of letting it end the frame.
template <class Callback, class... Args>
void callSafely(Callback&& callback, Args&&... args) {
    try {
        std::invoke(callback, std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        reportEscape(error);
    }
}

}  // namespace engine
