// The HUD's music switch.
#pragma once

#include "shell/activity/AbstractActivity.h"

namespace hud {

class MusicActivity : public AbstractActivity {
    void _onStart() override;
    void _start() override;
};

}  // namespace hud
