// The small types that every piece of a battle record shares.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace battle {

/// HP or power, or a signed change of either.
using Amount = std::int64_t;

using IdList = std::vector<int>;

/// Stands for an id that the record leaves out, and matches no fighter, skill or buff.
constexpr int NO_ID = -1;

/// Thrown by the parsers for a record that could not be played; it says what is wrong.
class MalformedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace battle
