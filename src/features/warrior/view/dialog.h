// The way into the warrior tower, and the owner of its automatic run, which goes on behind a closed
// panel.
#pragma once

#include <vector>

#include "features/warrior/WarriorStopEvent.h"
#include "foundation/common/Callback.h"

namespace warrior::dialog {

/// Shows the spoils that are waiting, or else the run that is going on, or else offers a new one.
/// `onStopped` is called when a run stops while its panel is not showing.
void show(Callback<> onStopped = nullptr);

/// The pets of the run that is going on. `WarriorStopEvent` tells when they leave.
std::vector<int> getJoinedPetIds();

}  // namespace warrior::dialog
