// Runs a program whose moments are timed, as a process of its own (see StartReport.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Files.h"

namespace bench {

/// Starts the program with its output thrown away and a pipe to this one at `REPORT_FD`, calls
/// `meanwhile` while it runs, and gives all that it told once it has ended with success. Nothing
/// when it could not start, failed, or outlasted the patience.
std::optional<std::string> runTelling(const engine::Path& program,
                                      std::vector<std::string> arguments,
                                      const std::function<void()>& meanwhile,
                                      engine::Seconds patience);

}  // namespace bench
