// The scoped handle of anything registered with something longer-lived.
#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Undoes a registration (a listener, a timer, a count) when it is reset, replaced or destroyed.
/// Whoever makes one holds its source weakly, so the two may go in either order.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> undo) : _undo(std::move(undo)) {}
    Subscription(Subscription&& other) noexcept : _undo(std::exchange(other._undo, nullptr)) {}
    ~Subscription() { reset(); }

    Subscription& operator=(Subscription other) noexcept {
        std::swap(_undo, other._undo);
        return *this;
    }

    /// True until it is reset.
    explicit operator bool() const { return _undo != nullptr; }

    void reset() {
        if (const auto undo = std::exchange(_undo, nullptr)) undo();
    }

    /// Leaves the registration in place for as long as its source lives.
    void detach() { _undo = nullptr; }

private:
    std::function<void()> _undo;
};

}  // namespace engine
