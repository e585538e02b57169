// Joins completions that run side by side.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include "foundation/common/Callback.h"

namespace battle {

/// Its copies share one count, and each is itself a completion: `avatar.healEffect(joined)`.
class SemaphoreHelper {
public:
    /// With a count of 0, `onZero` is called at once.
    SemaphoreHelper(std::size_t count, const Callback<>& onZero)
        : _state(std::make_shared<State>(State{count, onZero})) {
        if (count == 0) onZero();
    }

    void success() const {
        if (_state->count == 0) throw std::logic_error("SemaphoreHelper Error");
        if (--_state->count == 0) std::exchange(_state->onZero, nullptr)();
    }

    void operator()() const { success(); }

private:
    struct State {
        std::size_t count;
        Callback<> onZero;
    };

    std::shared_ptr<State> _state;
};

}  // namespace battle
