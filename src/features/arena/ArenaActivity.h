// Opens the arena, from its building.
#pragma once

#include "features/arena/view/dialog.h"
#include "shell/activity/AbstractActivity.h"

namespace arena {

class ArenaActivity : public AbstractActivity {
public:
    void onStart() override {}
    void start() override { dialog::show(); }
};

}  // namespace arena
