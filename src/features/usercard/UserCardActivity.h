// Opens the player's own card, from the HUD.
#pragma once

#include "features/usercard/UserCardManager.h"
#include "shell/activity/AbstractActivity.h"

namespace usercard {

class UserCardActivity : public AbstractActivity {
public:
    void onStart() override {}
    /// The card needs no lock: the icon is usable again at once.
    void start() override {
        _icon.setEnabled(false);
        UserCardManager::getInstance().showMyUserCard();
        _icon.setEnabled(true);
    }
};

}  // namespace usercard
