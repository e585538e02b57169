/*
 * Parses the flow of a record, from the list of units down to the moves, removals and rounds in
 * each. Units and rounds are appended as they come, because playback takes them off the front. A
 * missing player name reads as an empty one, and a missing coordinate as 0.
 */
#include "features/battle/record/BattleFlow.h"

#include "features/battle/record/BattleInfo.h"
#include "features/battle/record/fields.h"

namespace battle {

ShiftAction ShiftAction::parseServerResponce(nxq::View data) {
    return {.teamId = data["teamId"].integer(),
            .playerName = data["player"].text().value_or(""),
            .xTo = data["x_to"].integer().value_or(0),
            .yTo = data["y_to"].integer().value_or(0)};
}

DeleteAction DeleteAction::parseServerResponce(nxq::View data) {
    return {.teamId = data["teamId"].integer(), .playerName = data["player"].text().value_or("")};
}

ShiftResult ShiftResult::parseServerRespnoce(nxq::View data) {
    return {fields::each(fields::requiredList(data, "ml"), ShiftAction::parseServerResponce),
            fields::each(fields::requiredList(data, "dl"), DeleteAction::parseServerResponce)};
}

BattleUnit BattleUnit::parseServerResponce(nxq::View data) {
    BattleUnit unit;
    // Has to be below 3, as BattleSyncManager indexes its lines with it unchecked.
    unit.battleLineIndex = fields::index(data, "bfn", FormationConsts::MAX_ROW_COUNT);
    unit.aPlayerName = data["pan"].text().value_or("");
    unit.bPlayerName = data["pbn"].text().value_or("");
    unit.isReallyFight = data["isf"].truthy();
    unit.shiftResult = ShiftResult::parseServerRespnoce(fields::requiredMap(data, "pr"));
    // A unit without rounds never makes its line busy: only its moves and removals take effect,
    // and the next unit may use the same line at once.
    for (const nxq::View round : fields::requiredList(data, "rl").items()) {
        unit.roundResults.push_back(RoundResult::parseServerResponce(round));
    }
    return unit;
}

BattleFlow BattleFlow::parseServerResponce(nxq::View list) {
    BattleFlow flow;
    for (const nxq::View unit : list.items()) {
        flow.battleUnits.push_back(BattleUnit::parseServerResponce(unit));
    }
    return flow;
}

}  // namespace battle
