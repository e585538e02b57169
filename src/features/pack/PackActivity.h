// Opens the pack, from its icon or by the name "packActivity".
#pragma once

#include "features/pack/view/PackPanel.h"
#include "shell/activity/AbstractActivity.h"

namespace pack {

class PackActivity : public AbstractActivity {
    void _start() override { openPanel<PackPanel>({.showCloseButton = true}); }
};

}  // namespace pack
