// What the caller of a battle chooses about its display.
#pragma once

#include <string>

namespace battle {

struct BattleParams {
    std::string battleName = "战斗";
    /// Without the win or lose panel, the battle closes by itself after its last round.
    bool showBattleResult = true;
    std::string battleWinMsg = "你赢啦！";
    std::string battleLoseMsg = "你输啦！";
};

}  // namespace battle
