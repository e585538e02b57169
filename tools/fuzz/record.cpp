// Fuzzes the battle record's parser. The input is JSON, which mutates into more near-valid records
// than AMF3 does.
#include <cstdlib>

#include "features/battle/record/BattleResult.h"

namespace {

using namespace battle;

void checkIndex(int index) {
    if (index < 0 || index >= FormationConsts::MAX_ROW_COUNT) std::abort();
}

/// What playback relies on without looking.
void checkPlayable(const BattleResult& result) {
    for (const int teamId : {0, 1}) {
        for (const PlayerInfo& player : result.battleInfo.getTeamInfoById(teamId)->playerInfos) {
            for (const FighterInfo& fighter : player.fighterInfos) {
                checkIndex(fighter.initPosX());
                checkIndex(fighter.initPosY());
            }
        }
    }
    for (const BattleUnit& unit : result.battleFlow.battleUnits) {
        checkIndex(unit.battleLineIndex);
        for (const RoundResult& round : unit.roundResults) {
            const auto counter = round.reverseToCounterResult(round.skillId);
            if (counter && counter->firstAffectedTarget()->counter) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = nxq::Value::parse(data, data + size, nullptr, false);
    try {
        checkPlayable(BattleResult::parseServerResponce(record));
    } catch (const MalformedRecord&) {
        return 0;  // The client would log it and play nothing.
    }
    return 0;
}
