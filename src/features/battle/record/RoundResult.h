// One action of one fighter: its skill, and how HP, power and buffs change for it and for each
// fighter that the skill reaches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/battle/record/RecordTypes.h"
#include "features/battle/record/SkillNumUnit.h"
#include "native/Value.h"

namespace battle {

/// A change of HP or power that a buff causes, sent as "change_buff".
struct BufferNumResult {
    /// None when the change is not a number.
    static std::optional<BufferNumResult> parseServerResponce(std::string_view text);

    bool operator==(const BufferNumResult&) const = default;

    Amount effect = 0;
    int bufferId = NO_ID;
};

/// One fighter's numbers before, at and after the strike.
struct SkillNumResult {
    static constexpr std::string_view DELIM = ",";

    static std::optional<SkillNumResult> parseServerResponce(nxq::View data);
    static std::vector<BufferNumResult> parseBufferEffect(nxq::View text,
                                                          std::string_view separator = DELIM);
    static std::vector<Amount> mySpilt(nxq::View text, std::string_view separator = DELIM);

    /// The same fighter's numbers in the round of the strike back.
    SkillNumResult reverseToCounterNumResult() const;

    std::vector<BufferNumResult> beforeHps;
    std::vector<BufferNumResult> beforePowers;
    IdList beforeBuffNew;
    IdList beforeBuffDelete;
    std::vector<Amount> attackHps;
    std::vector<Amount> attackPowers;
    std::vector<Amount> counterHps;
    std::vector<Amount> counterPowers;
    std::vector<BufferNumResult> afterHps;
    std::vector<BufferNumResult> afterPowers;
    IdList afterBuffNew;
    IdList afterBuffDelete;
    /// An absent final value leaves the fighter's current one.
    std::optional<Amount> finalHp;
    std::optional<Amount> finalPower;
    std::vector<NumUnit> beforeNumUnit;
    std::vector<NumUnit> afterNumUnit;
};

/// The wire keys of a target result. Those from PRE_DAMAGE on are reserved: no record uses them.
struct SkillResultKeys {
    static constexpr std::string_view TARGET_TEAM_ID = "tti";
    static constexpr std::string_view TARGET_PLAYER_NAME = "tpn";
    static constexpr std::string_view TARGET_CHARACTER_ID = "tci";
    static constexpr std::string_view HIT = "ishit";
    static constexpr std::string_view IMMUNITY = "isIm";
    static constexpr std::string_view BLOCK = "isbl";
    static constexpr std::string_view CRITICAL = "iscr";
    static constexpr std::string_view COUNTER = "issb";
    static constexpr std::string_view EFFECT = "isse";
    static constexpr std::string_view PRE_DAMAGE = "pred";
    static constexpr std::string_view IN_DAMAGE = "ind";
    static constexpr std::string_view POST_DAMAGE = "postd";
    static constexpr std::string_view HEAL = "heal";
    static constexpr std::string_view COUNTER_DAMAGE = "cntd";
    static constexpr std::string_view NEW_TARGET_BUFF = "ntb";
    static constexpr std::string_view DROP_TARGET_BUFF = "dtb";
    static constexpr std::string_view NEW_SOURCE_BUFF = "nsb";
    static constexpr std::string_view DROP_SOURCE_BUFF = "dsb";
};

/// What a skill does to one target.
struct SkillResult {
    static SkillResult parseServerResponce(nxq::View data);

    /// The first attacker as the target of a strike back: a plain hit that cannot be countered.
    static SkillResult genCounterResult(std::optional<int> teamId, std::string playerName,
                                        int characterId,
                                        const std::optional<SkillNumResult>& numResult);

    std::optional<int> targetTeamId;
    std::string targetPlayerName;
    int targetCharacterId = NO_ID;
    bool miss = false;
    bool immunity = false;
    /// Absent is a third state, which shows neither a shake nor a block.
    std::optional<bool> block;
    bool critical = false;
    bool counter = false;
    /// Only an affected target is approached, struck, shown the strike's numbers or summoned.
    bool effect = false;
    std::optional<SkillNumResult> numResult;
};

struct RoundResult {
    static RoundResult parseServerResponce(nxq::View data);

    const SkillResult* firstAffectedTarget() const;

    /// The round in which the first affected target strikes back; none when no target is affected.
    std::optional<RoundResult> reverseToCounterResult(int counterSkillId) const;

    std::optional<int> sourceTeamId;
    std::string sourcePlayerName;
    int sourceCharacterId = NO_ID;
    int skillId = NO_ID;
    std::optional<int> skillExecuteCode;
    bool isOverRoundLimit = false;
    std::optional<SkillNumResult> sourceSkillNumResult;
    std::vector<SkillResult> targetSkillResults;
    std::optional<int> roundNum;
};

}  // namespace battle
