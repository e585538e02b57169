// The game's source of chance, which a test can seed. Not for secrets.
#pragma once

#include <random>

#include "engine/Context.h"

namespace engine {

class Random : public Singleton<Random> {
public:
    explicit Random(unsigned seed = std::random_device()()) : _generator(seed) {}

    /// Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_generator); }

    /// From 0 up to, but not including, 1.
    double fraction() { return std::uniform_real_distribution()(_generator); }

private:
    std::mt19937 _generator;
};

}  // namespace engine
