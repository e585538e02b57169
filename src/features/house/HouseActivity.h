// The player's house on the town map.
#pragma once

#include "features/house/view/HouseScene.h"
#include "shell/activity/AbstractActivity.h"

namespace house {

class HouseActivity : public AbstractActivity {
    void _start() override { openPanel<HouseScene>({.showCloseButton = true}); }
};

}  // namespace house
