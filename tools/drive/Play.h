// Plays one journey from its first step to its last.
#pragma once

#include <vector>

#include "tools/drive/Journey.h"
#include "tools/drive/Modes.h"
#include "tools/drive/Stage.h"

namespace drive {

/// On a failure it prints the step, the node tree and the last messages, and saves a picture. A
/// mode, when given, takes over from the step after which it fires.
[[nodiscard]] bool play(const std::vector<Step>& steps, Stage& stage, Mode* mode = nullptr);

}  // namespace drive
