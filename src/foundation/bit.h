// Operations on numbers that pack 32 flags. They take a number as a server sends it: a fraction
// is dropped and a negative counts as 0.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace bit {

using Word = std::uint32_t;
constexpr int WIDTH = 32;

/// Most significant first.
using Bits = std::array<bool, WIDTH>;

constexpr auto data32 = [] {
    std::array<Word, WIDTH> powers{};
    for (int i = 0; i < WIDTH; ++i) powers[i] = Word{1} << (WIDTH - 1 - i);
    return powers;
}();

constexpr Word toWord(double value) {
    constexpr double LARGEST = std::numeric_limits<Word>::max();
    return value > 0 ? static_cast<Word>(std::min(value, LARGEST)) : 0;
}

constexpr Bits d2b(double value) {
    Bits bits{};
    for (int i = 0; i < WIDTH; ++i) bits[i] = (toWord(value) & data32[i]) != 0;
    return bits;
}

constexpr Word b2d(const Bits& bits) {
    Word value = 0;
    for (int i = 0; i < WIDTH; ++i) value |= bits[i] ? data32[i] : 0;
    return value;
}

constexpr Word _and(double a, double b) {
    return toWord(a) & toWord(b);
}

constexpr Word _or(double a, double b) {
    return toWord(a) | toWord(b);
}

constexpr Word _xor(double a, double b) {
    return toWord(a) ^ toWord(b);
}

constexpr Word _not(double a) {
    return ~toWord(a);
}

constexpr Word _lshift(double a, int places) {
    return places >= 0 && places < WIDTH ? toWord(a) << places : 0;
}

constexpr Word _rshift(double a, int places) {
    return places >= 0 && places < WIDTH ? toWord(a) >> places : 0;
}

}  // namespace bit
