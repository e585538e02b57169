// What happens, in playing order: units that each put rounds on one of three battle lines, after
// moving or removing players. Playback takes units and rounds off the front of their lists.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "features/battle/record/RoundResult.h"

namespace battle {

struct ShiftAction {
    static ShiftAction parseServerResponce(nxq::View data);

    std::optional<int> teamId;
    std::string playerName;
    int xTo = 0;
    int yTo = 0;
};

struct DeleteAction {
    static DeleteAction parseServerResponce(nxq::View data);

    std::optional<int> teamId;
    std::string playerName;
};

struct ShiftResult {
    static ShiftResult parseServerRespnoce(nxq::View data);

    std::vector<ShiftAction> shiftActions;
    std::vector<DeleteAction> deleteActions;
};

struct BattleUnit {
    static BattleUnit parseServerResponce(nxq::View data);

    /// 0 to 2.
    int battleLineIndex = 0;
    std::string aPlayerName;
    std::string bPlayerName;
    bool isReallyFight = false;
    ShiftResult shiftResult;
    std::deque<RoundResult> roundResults;
};

struct BattleFlow {
    static BattleFlow parseServerResponce(nxq::View list);

    std::deque<BattleUnit> battleUnits;
};

}  // namespace battle
