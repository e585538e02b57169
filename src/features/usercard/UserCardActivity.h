// Opens the player's own card, from the HUD.
#pragma once

#include "features/usercard/UserCardManager.h"
#include "shell/activity/AbstractActivity.h"

namespace usercard {

class UserCardActivity : public AbstractActivity {
public:
    void onStart() override {}
    void start() override { UserCardManager::getInstance().showMyUserCard(); }
};

}  // namespace usercard
