// The client as the first-frame benchmark starts it, in a process of its own.
#pragma once

#include <optional>

namespace engine {

/// With `--measured-client` as its first argument, this program is the client, off screen, until
/// it has drawn its login screen; the client's flags follow. Gives the exit code, or nothing when
/// the first argument is another.
std::optional<int> runMeasuredClient(int argc, char** argv);

}  // namespace engine
