// The root of a battle record. The server computes a whole fight; the client parses it once into
// these types and plays it back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/battle/BattleParams.h"
#include "features/battle/record/BattleFlow.h"
#include "features/battle/record/BattleInfo.h"
#include "features/battle/record/ItemResults.h"
#include "features/battle/record/RewardResults.h"
#include "features/material/MaterialCommonData.h"

namespace battle {

enum class BattleType {
    UNDEFINED = 1,
    FIGHT_WITH_WILD_PET = 100,
    FIGHT_WITH_FB_PET = 200,
    FIGHT_WITH_TASK_PET = 300,
    FIGHT_WITH_BOSS = 400,
    FIGHT_WITH_WORLDBOSS = 401,
    FIGHT_WITH_PLAYER = 500,
    FIGHT_WITH_MULTIPLAYERS = 600,
    FIGHT_WITHIN_ARENA = 700,
    FIGHT_WITHIN_RANK = 800,
    FIGHT_WITH_MIRRO_PLAYER = 900,
};

/// Plays once: playback uses up the flow, and keeps each fighter's live state in its FighterInfo.
struct BattleResult {
    using Goods = std::vector<material::MaterialCommonData>;

    /// Throws MalformedRecord.
    static BattleResult parseServerResponce(nxq::View record, BattleParams params = {});

    /// Whether the winning team holds a player of this name.
    bool isWinner(std::string_view playerName) const;

    BattleInfo battleInfo;
    BattleFlow battleFlow;
    std::optional<UseItemResult> itemResult;
    std::optional<CatchPetResult> catchPetResult;
    std::optional<GainExpResult> gainExpResult;
    std::optional<Goods> dropItemDatas;
    std::optional<Goods> extraBonusDatas;
    ExtExpResult extraExpResult;
    std::optional<NpcBlessResult> npcBlessResult;
    BattleType battleType = BattleType::UNDEFINED;
    /// The buffs whose art must be loaded.
    IdList buffersNeeded;
    /// Negative when no team won.
    int winerTeamId = NO_ID;
    std::optional<std::string> nickName;
    std::optional<std::string> userName;
    std::optional<std::string> teamLeaderName;
    std::optional<std::string> teamLeaderNickName;
    std::optional<std::int64_t> battleId;
    std::optional<bool> replay;
    BattleParams battleParams;
};

}  // namespace battle
