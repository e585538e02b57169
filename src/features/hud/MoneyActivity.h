// The panel in the HUD's top left corner: the player's nickname, gold and diamonds.
#pragma once

#include <memory>

#include "features/material/AmountUpdateEvent.h"
#include "shell/activity/AbstractActivity.h"

namespace hud {

class MoneyActivity : public ShowActivity {
    void _onStart() override;
    void buildPanel();
    void loadData();
    void updateData(const material::Holdings& money);
    void onAmountUpdate(const material::AmountUpdateEvent& event);
    void showAmount(int moneyId, std::int64_t amount);

    std::weak_ptr<engine::Node> _panel;
};

}  // namespace hud
