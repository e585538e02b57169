// The test for a value that is not a number, and the share that a bar shows.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace util::number {

using std::isnan;

/// `part` of `whole` in per cent, from 0 to 100; 0 when there is no whole.
inline float percent(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) return 0;
    const double share = static_cast<double>(part) / static_cast<double>(whole);
    return static_cast<float>(100 * std::clamp(share, 0.0, 1.0));
}

}  // namespace util::number
