// The HUD's door to the bag of pet items.
#pragma once

#include "features/props/view/PropsPanel.h"
#include "shell/activity/AbstractActivity.h"

namespace props {

class PropsActivity : public AbstractActivity {
    void _start() override { openPanel<PropsPanel>(); }
};

}  // namespace props
