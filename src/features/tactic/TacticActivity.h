// The HUD's door to the formation editor, which has its own guard against a double tap.
#pragma once

#include "features/tactic/view/dialog.h"
#include "shell/activity/AbstractActivity.h"

namespace tactic {

class TacticActivity : public AbstractActivity {
public:
    void onStart() override {}
    void start() override { dialog::show(); }
};

}  // namespace tactic
