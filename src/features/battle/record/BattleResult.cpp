/*
 * Assembles a whole battle record from the parsers of its parts, and tells whether a player was on
 * the winning side. The teams, the flow and the winner's id are required, while names and the
 * battle id stay empty when missing. The caller's params are stored beside the parsed data.
 */
#include "features/battle/record/BattleResult.h"

#include "features/battle/record/fields.h"

namespace battle {
namespace {

/// Unlike other goods texts, a record tells an empty list from none.
std::optional<BattleResult::Goods> parseGoods(nxq::View value) {
    const auto text = value.text();
    if (!text) return std::nullopt;
    // There is a text by now, so a value is returned even if no array can be made of it: the
    // caller gets an empty list and not nullopt.
    return material::MaterialCommonData::parseStrToArray(*text).value_or(BattleResult::Goods());
}

}  // namespace

BattleResult BattleResult::parseServerResponce(nxq::View record, BattleParams params) {
    return {
        .battleInfo = BattleInfo::parseServerResponce(fields::requiredMap(record, "or")),
        .battleFlow = BattleFlow::parseServerResponce(fields::requiredList(record, "fr")),
        .itemResult = UseItemResult::parseServerResponce(record["ir"]),
        .catchPetResult = CatchPetResult::parseServerResponce(record["1cr"]),
        .gainExpResult = GainExpResult::parseServerResponce(record["1er"]),
        .dropItemDatas = parseGoods(record["1di"]),
        .extraBonusDatas = parseGoods(record["1xb"]),
        .extraExpResult = ExtExpResult::paserServerResponce(record["1ea"]),
        .npcBlessResult = NpcBlessResult::parseServerResponce(record["1nb"]),
        .battleType = fields::code<BattleType>(record["1bt"]).value_or(BattleType::UNDEFINED),
        .buffersNeeded = fields::ids(record["abs"]),
        .winerTeamId = fields::required(record["win"].integer(), "win"),
        .nickName = record["nn"].text(),
        .userName = record["un"].text(),
        .teamLeaderName = record["lun"].text(),
        .teamLeaderNickName = record["lnn"].text(),
        .battleId = record["bi"].int64(),
        .replay = record["pve"].boolean(),
        .battleParams = std::move(params),
    };
}

// When no team won, winerTeamId is negative, getTeamInfoById() returns null and the answer is
// false for everyone, on both teams.
bool BattleResult::isWinner(std::string_view playerName) const {
    const TeamInfo* winners = battleInfo.getTeamInfoById(winerTeamId);
    return winners && winners->getPlayerInfoByName(playerName);
}

}  // namespace battle
