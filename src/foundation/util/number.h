// The test for a value that is not a number.
#pragma once

#include <cmath>

namespace util::number {

using std::isnan;

}  // namespace util::number
