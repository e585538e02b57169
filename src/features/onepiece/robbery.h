// A rob, from the tap on a boat to the message after its battle. It goes on when the list that
// started it has been replaced.
#pragma once

#include <string>

#include "features/onepiece/records.h"
#include "foundation/common/Callback.h"

namespace onepiece {

/// `onCounted` runs when the server has taken one of today's robs, before the battle.
void rob(const OtherBoat& boat, Callback<> onCounted);

/// What a won rob says. It takes the goods that are filed under the reward key.
std::string takeLootMessage(int rewardKey, bool pirate);

}  // namespace onepiece
