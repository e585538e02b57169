// Folds the HUD's icons into the fold icon, and unfolds them again.
#pragma once

#include <vector>

#include "shell/activity/AbstractActivity.h"

namespace hud {

class ShowIconService : public AbstractActivity {
public:
    void start() override;

private:
    void _create(const ActivityParam& param) override;

    std::vector<IconHandle> _group;
    bool _folded = false;
};

}  // namespace hud
