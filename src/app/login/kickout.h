// What happens when the account logs in elsewhere: the game is torn down, and the player is led
// back to a fresh login screen.
#pragma once

namespace login {

void registerKickOut();

}  // namespace login
