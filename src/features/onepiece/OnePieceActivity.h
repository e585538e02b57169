// The ship on the map: it opens the sea route, and carries a prompt when the player's boat is in.
#pragma once

#include "shell/activity/AbstractActivity.h"

namespace onepiece {

class OnePieceActivity : public AbstractActivity {
public:
    void onStart() override;
    void start() override;
    void destory() override;
};

}  // namespace onepiece
