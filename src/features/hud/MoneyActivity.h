// The panel in the HUD's top left corner: the player's nickname, gold and diamonds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "features/material/AmountUpdateEvent.h"
#include "shell/activity/AbstractActivity.h"

namespace hud {

class MoneyActivity : public ShowActivity {
    void _onStart() override;
    void buildPanel();
    void loadData();
    void updateData(const material::Holdings& money);
    /// Null shows 0.
    void updateScore(const material::UserMaterialPtr& holding);
    void updateDiamond(std::int64_t number);
    void onAmountUpdate(const material::AmountUpdateEvent& event);
    /// A label is rewritten only for another number than the one it shows.
    void show(std::string_view labelName, std::optional<std::int64_t>& shown, std::int64_t number);

    std::weak_ptr<engine::Node> _panel;
    std::optional<std::int64_t> _scoreNum;
    std::optional<std::int64_t> _diamondNum;
};

}  // namespace hud
