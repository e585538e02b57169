// The sea route's dialog: a tab for the player's own trip and one for robbing, over one sub-panel.
#pragma once

#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"
#include "native/Value.h"

namespace onepiece {

class MainPanel : public Panel {
public:
    explicit MainPanel(bool onRobTab = false) : _tab(onRobTab ? Tab::ROB : Tab::SAIL) {}

    void show();

private:
    enum class Tab { SAIL = 1, ROB = 2 };

    void init() override;
    void dispose(bool closedByButton) override;

    void showTab(Tab tab);
    void collect();
    void onCollected(nxq::View reply);

    Tab _tab;
    ButtonGroup _tabs;
    engine::Node* _container = nullptr;
};

}  // namespace onepiece
