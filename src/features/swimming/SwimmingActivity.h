// The pool on the town map.
#pragma once

#include "features/swimming/SwimmingManager.h"
#include "shell/activity/AbstractActivity.h"

namespace swimming {

class SwimmingActivity : public AbstractActivity {
public:
    /// The loading indicator shows at once, so the icon needs no lock.
    void start() override { SwimmingManager::showMainPanel(); }
};

}  // namespace swimming
