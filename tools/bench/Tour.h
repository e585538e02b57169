// The process that plays the tour for its benchmark.
#pragma once

#include <optional>

namespace bench {

/// With `--measured-tour JOURNEY REPEATS` as its arguments, this program plays the journey, tells
/// its figures as one JSON object and ends. Gives the exit code, or nothing for other arguments.
std::optional<int> runMeasuredTour(int argc, char** argv);

}  // namespace bench
