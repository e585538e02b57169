// The requests and pushes of the warrior tower's extension.
#pragma once

#include "connection/message/helper.h"

namespace warrior::helper::data {

void getTowerInfo(Reply callback);

/// Buys an automatic run, or resumes the one in progress. `onFailed` is called when no reply can
/// come any more.
void AutoFightMobile(Reply callback, Callback<> onFailed);

/// Hears of each finished floor.
void setAutoFightMobileHandler(Reply handler);
void removeAutoFightMobileHandler();

void setStopAutoFightMobileHandler(Reply handler);
void removeStopAutoFightMobileHandler();

// When these two cannot be delivered, they are sent again at the next login.
void fightMonster(int f, int t, Reply callback);
void enterFloorInAuto(Reply callback);

void leaveFloor();

}  // namespace warrior::helper::data
