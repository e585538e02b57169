// The town's door to the warrior tower. Its badge says that spoils are waiting.
#pragma once

#include "connection/time/antiaddiction.h"
#include "features/warrior/view/dialog.h"
#include "shell/activity/AbstractActivity.h"

namespace warrior {

class WarriorActivity : public AbstractActivity {
public:
    void start() override {
        if (antiaddiction::refuseWhenTired()) return;
        _icon.updateIcon(IconState::finish);
        dialog::show([icon = _icon] { icon.updateIcon(IconState::prompt); });
    }
};

}  // namespace warrior
