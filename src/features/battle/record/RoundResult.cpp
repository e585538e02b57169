/*
 * Reads one fighter's action from the record and can derive from it the round in which the struck
 * fighter hits back. Parsing descends from RoundResult through SkillResult to SkillNumResult,
 * which splits the number lists and sorts special units by timing. Reversal works later on the
 * parsed values: it picks the first affected target, swaps the two sides and turns counter numbers
 * into attack numbers. It builds new objects and leaves the parsed round unchanged. A missing
 * target list or an unknown unit kind throws, which abandons the whole round.
 */
#include "features/battle/record/RoundResult.h"

#include <algorithm>

#include "features/battle/config/SkillConfig.h"
#include "features/battle/record/fields.h"
#include "foundation/util/string.h"

namespace battle {
namespace {

// Every alternative of the variant derives from SkillNumUnitTiming, so one lambda reads the timing
// of them all. It is read before the unit is moved into a list.
void fileByTiming(SkillNumResult& numbers, NumUnit unit) {
    const auto timing = std::visit([](const SkillNumUnitTiming& u) { return u.timing; }, unit);
    // An empty optional equals neither constant, so a unit without a timing falls through both
    // branches and is dropped.
    if (timing == SkillNumUnitTiming::TIMING_BEFORE_SKILL) {
        numbers.beforeNumUnit.push_back(std::move(unit));
    } else if (timing == SkillNumUnitTiming::TIMING_AFTER_SKILL) {
        numbers.afterNumUnit.push_back(std::move(unit));
    }
}

std::optional<SkillNumResult> reversed(const std::optional<SkillNumResult>& numbers) {
    return numbers ? std::optional(numbers->reverseToCounterNumResult()) : std::nullopt;
}

}  // namespace

std::optional<BufferNumResult> BufferNumResult::parseServerResponce(std::string_view text) {
    // For "120_35" the cut is at 3, which gives the change 120 and the buff 35. Without "_" the
    // cut is npos, and substr takes the whole text as the change.
    const std::size_t cut = text.find('_');
    const auto change = fields::amount(nxq::parseNumber(text.substr(0, cut)));
    if (!change) return std::nullopt;
    // Must come before cut + 1 is used: npos + 1 wraps to 0, and the change would be read again as
    // the buff id.
    if (cut == std::string_view::npos) return BufferNumResult{*change};
    const auto buff = nxq::toInteger<int>(nxq::parseNumber(text.substr(cut + 1)));
    // An unreadable buff id does not discard the change; it becomes NO_ID.
    return BufferNumResult{*change, buff.value_or(NO_ID)};
}

std::optional<SkillNumResult> SkillNumResult::parseServerResponce(nxq::View data) {
    if (!data.present()) return std::nullopt;
    SkillNumResult numbers;
    numbers.beforeHps = parseBufferEffect(data["bb_hps"]);
    numbers.beforePowers = parseBufferEffect(data["bb_vgs"]);
    numbers.beforeBuffNew = fields::ids(data["ba_bfs"]);
    numbers.beforeBuffDelete = fields::ids(data["bc_bfs"]);
    numbers.attackHps = mySpilt(data["att_hps"]);
    numbers.attackPowers = mySpilt(data["att_vgs"]);
    numbers.counterHps = mySpilt(data["sb_hps"]);
    numbers.counterPowers = mySpilt(data["sb_vgs"]);
    numbers.afterHps = parseBufferEffect(data["ab_hps"]);
    numbers.afterPowers = parseBufferEffect(data["ab_vgs"]);
    numbers.afterBuffNew = fields::ids(data["aa_bfs"]);
    numbers.afterBuffDelete = fields::ids(data["ac_bfs"]);
    numbers.finalHp = fields::amount(data["ahp"].number());
    numbers.finalPower = fields::amount(data["avg"].number());
    // Units keep the record's order within each of the two lists.
    for (const nxq::View unit : data["rl"].items()) {
        fileByTiming(numbers, SkillNumUnitFactory::getSkillNumUnitTiming(unit));
    }
    return numbers;
}

std::vector<BufferNumResult> SkillNumResult::parseBufferEffect(nxq::View text,
                                                               std::string_view separator) {
    std::vector<BufferNumResult> changes;
    for (const std::string& item : util::string::split(text, separator)) {
        // An item without a readable change is skipped, so positions in the result may not match
        // those in the text.
        if (const auto change = BufferNumResult::parseServerResponce(item)) {
            changes.push_back(*change);
        }
    }
    return changes;
}

std::vector<Amount> SkillNumResult::mySpilt(nxq::View text, std::string_view separator) {
    std::vector<Amount> amounts;
    // Numbers are taken as double so that fields::amount can bound them before they become
    // integers.
    for (const double number : util::string::splitToInt(text, separator)) {
        if (const auto amount = fields::amount(number)) amounts.push_back(*amount);
    }
    return amounts;
}

// A counterHps of {-30} becomes an attackHps of {-30}. The buff changes, the earlier effects,
// afterHps and the special units are left empty. The counter lists are empty as well, so reversing
// a second time does not bring the strike back.
SkillNumResult SkillNumResult::reverseToCounterNumResult() const {
    SkillNumResult numbers;
    numbers.attackHps = counterHps;
    numbers.attackPowers = counterPowers;
    numbers.afterPowers = afterPowers;
    numbers.finalHp = finalHp;
    numbers.finalPower = finalPower;
    return numbers;
}

SkillResult SkillResult::parseServerResponce(nxq::View data) {
    using Keys = SkillResultKeys;
    // Kept as a view so that an absent flag can be told from a false one.
    const nxq::View block = data[Keys::BLOCK];
    // The wire reports a hit while the struct keeps a miss, hence the negation. A missing
    // character id becomes NO_ID, but a missing team id stays none.
    return {.targetTeamId = data[Keys::TARGET_TEAM_ID].integer(),
            .targetPlayerName = data[Keys::TARGET_PLAYER_NAME].text().value_or(""),
            .targetCharacterId = data[Keys::TARGET_CHARACTER_ID].integer().value_or(NO_ID),
            .miss = !data[Keys::HIT].truthy(),
            .immunity = data[Keys::IMMUNITY].truthy(),
            .block = block.present() ? std::optional(block.truthy()) : std::nullopt,
            .critical = data[Keys::CRITICAL].truthy(),
            .counter = data[Keys::COUNTER].truthy(),
            .effect = data[Keys::EFFECT].truthy(),
            .numResult = SkillNumResult::parseServerResponce(data["tn"])};
}

// miss, immunity, critical and counter keep their false defaults. effect has to be set, because
// firstAffectedTarget finds only targets that have it.
SkillResult SkillResult::genCounterResult(std::optional<int> teamId, std::string playerName,
                                          int characterId,
                                          const std::optional<SkillNumResult>& numResult) {
    return {.targetTeamId = teamId,
            .targetPlayerName = std::move(playerName),
            .targetCharacterId = characterId,
            .block = false,
            .effect = true,
            .numResult = reversed(numResult)};
}

RoundResult RoundResult::parseServerResponce(nxq::View data) {
    return {.sourceTeamId = data["cti"].integer(),
            .sourcePlayerName = data["cpn"].text().value_or(""),
            .sourceCharacterId = data["cci"].integer().value_or(NO_ID),
            .skillId = data["si"].integer().value_or(NO_ID),
            .skillExecuteCode = data["ses"].integer(),
            .isOverRoundLimit = data["isor"].truthy(),
            .sourceSkillNumResult = SkillNumResult::parseServerResponce(data["cn"]),
            .targetSkillResults =
                fields::each(fields::requiredList(data, "trl"), SkillResult::parseServerResponce),
            .roundNum = data["csn"].integer()};
}

// The first in record order wins: with effect flags false, true, true it is the second target. The
// pointer leads into targetSkillResults, so it is valid only while this round lives and that
// vector is unchanged.
const SkillResult* RoundResult::firstAffectedTarget() const {
    const auto found = std::ranges::find_if(targetSkillResults, &SkillResult::effect);
    return found == targetSkillResults.end() ? nullptr : &*found;
}

// If A strikes B and A's own numbers hold a counterHps of {-40}, the new round has B as source and
// A as its single target with an attackHps of {-40}. The target's counter flag is not consulted,
// so the caller decides whether a strike back takes place.
std::optional<RoundResult> RoundResult::reverseToCounterResult(int counterSkillId) const {
    const SkillResult* struck = firstAffectedTarget();
    if (!struck) return std::nullopt;
    return RoundResult{
        .sourceTeamId = struck->targetTeamId,
        .sourcePlayerName = struck->targetPlayerName,
        .sourceCharacterId = struck->targetCharacterId,
        .skillId = counterSkillId,
        .skillExecuteCode = SkillExecuteDefine::TYPE_NORMAL,
        .isOverRoundLimit = isOverRoundLimit,
        .sourceSkillNumResult = reversed(struck->numResult),
        .targetSkillResults = {SkillResult::genCounterResult(
            sourceTeamId, sourcePlayerName, sourceCharacterId, sourceSkillNumResult)},
        .roundNum = std::nullopt};
}

}  // namespace battle
