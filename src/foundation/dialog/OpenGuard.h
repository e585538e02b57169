// Keeps a double tap from opening a screen twice.
#pragma once

#include <chrono>

#include "engine/Clock.h"

class OpenGuard {
public:
    /// False while the last opening is less than three seconds old.
    bool tryOpen() {
        const auto now = engine::Clock::getInstance().now();
        if (now < _closedUntil) return false;
        _closedUntil = now + 3s;
        return true;
    }

    /// Allows the next opening at once.
    void clear() { _closedUntil = {}; }

private:
    std::chrono::nanoseconds _closedUntil{};
};
