/*
 * Turns small battle records written as JSON into client structures and compares these with
 * literal expectations. Tests of whole records start from sample(), pass through sampleWith() when
 * one value is to differ, and reach BattleResult by parse(); number lists and number units take
 * the shorter way through numbers(). Some tests fix how keys, number forms and defaults are read,
 * others which records end in MalformedRecord. The counter test goes one step further and reverses
 * a parsed round into the blow struck back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/battle/record/BattleResult.h"

namespace battle {
namespace {

using nxq::Value;
using testing::ElementsAre;
using testing::IsEmpty;

// The 1 is a position in the array, not a team id: sample() lists the team with id 1 first, so
// this path leads to 甲 in the team with id 0.
const std::string PLAYER = "/or/team/1/players/0";
const std::string FIGHTER = PLAYER + "/cts/0";
const std::string ROUND = "/fr/0/rl/0";

// Mixes number forms on purpose: hp is a string too large for 32 bits, maxHp has an exponent,
// uskills a decimal point. Changing them to plain integers would empty the first test of its
// point.
Value sample() {
    return Value::parse(R"({
      "or": {"team": [
        {"id": 1, "players": [{"name": "乙", "type": 1, "cts": []}]},
        {"id": 0, "players": [{"name": "甲", "fp": 900, "fm": 2, "fl": 3, "cts": [
          {"id": 7, "raceId": 3, "hp": "5000000000", "maxHp": 6e9, "vigour": "40",
           "nskill": "100002", "uskills": 200002.0, "attr": 4, "x": 2, "y": 1, "bfs": "1,3"}]}]}]},
      "fr": [{"bfn": 2, "pan": "甲", "pbn": "乙", "isf": true,
        "pr": {"ml": [{"player": "甲", "x_to": 1, "y_to": 2}], "dl": [{"player": "丙"}]},
        "rl": [{"cti": 0, "cpn": "甲", "cci": 7, "si": 100002, "ses": 1, "isor": true,
          "cn": {"sb_hps": -20, "ahp": 80, "avg": 70}, "trl": []}]}],
      "win": 0})");
}

/// The sample with one value replaced; null takes it out.
Value sampleWith(const std::string& path, Value value) {
    Value record = sample();
    // Indexing by pointer creates missing levels, so a path such as /ir/buffrs/0/i works although
    // the sample has no ir. A null value leaves its key in place, holding null.
    record[Value::json_pointer(path)] = std::move(value);
    return record;
}

BattleResult parse(const Value& record) {
    return BattleResult::parseServerResponce(record);
}

// Fits only JSON that yields a number result, as value() throws on an empty optional.
SkillNumResult numbers(const char* json) {
    return SkillNumResult::parseServerResponce(Value::parse(json)).value();
}

TEST(Record, ReadsTeamsAndFlowWhateverFormTheNumbersTake) {
    const BattleResult result = parse(sample());

    const PlayerInfo& player = *result.battleInfo.getTeamInfoById(0)->getFirstPlayer();
    // The sample gives no hero skill, so heroSkillId shows the default of 0.
    EXPECT_EQ(std::tie(player.playerName, player.battlePower, player.formationId,
                       player.formationLevel, player.heroSkillId),
              std::tuple("甲", 900, 2, 3, 0));
    // Teams are stored by id, not in the order they arrive: index 1 holds 乙, whose team has id 1
    // but stands first in the JSON.
    EXPECT_EQ(result.battleInfo.teamInfos[1].playerInfos[0].playerType, PlayerType::PLAYER_TYPE_AI);

    const FighterInfo& fighter = *player.getFighterInfoById(7);
    EXPECT_EQ(std::tuple(fighter.curHp(), fighter.maxHp(), fighter.curPower()),
              std::tuple(5'000'000'000, 6'000'000'000, 40));
    EXPECT_EQ(std::tuple(fighter.normalSkill(), fighter.uniqueSkill()), std::tuple(100002, 200002));
    EXPECT_EQ(std::tuple(fighter.initPosX(), fighter.initPosY()), std::tuple(2, 1));
    // A lone number counts as a list of one: attr 4 becomes {4}, just as the text "1,3" in bfs
    // becomes {1, 3}.
    EXPECT_THAT(fighter.raceTypeIds(), ElementsAre(4));
    EXPECT_THAT(fighter.initBufferIds(), ElementsAre(1, 3));

    const BattleUnit& unit = result.battleFlow.battleUnits.at(0);
    EXPECT_EQ(unit.battleLineIndex, 2);
    EXPECT_EQ(unit.shiftResult.shiftActions.at(0).yTo, 2);
    EXPECT_EQ(unit.shiftResult.deleteActions.at(0).playerName, "丙");
    EXPECT_EQ(unit.roundResults.at(0).skillId, 100002);
}

TEST(Record, RefusesWhatCouldNotBePlayed) {
    const Value absent;
    // Each row makes one change to a valid record, so a throw can be put down to that change. Team
    // id 0 in the first place repeats the other team's id, and 2 belongs to neither side. The last
    // two rows create a section the sample lacks, holding nothing but the key named.
    const std::pair<std::string, Value> faults[] = {
        {"/or", absent},
        {"/or/team", absent},
        {"/or/team/0/id", 0},
        {"/or/team/0/id", 2},
        {"/or/team/0/players", absent},
        {PLAYER + "/name", absent},
        {PLAYER + "/cts", absent},
        {FIGHTER + "/x", 3},
        {FIGHTER + "/y", -1},
        {FIGHTER + "/y", 0.5},
        {FIGHTER + "/raceId", "../1"},
        {"/fr", absent},
        {"/fr", "text"},
        {"/fr/0/bfn", 3},
        {"/fr/0/pr", absent},
        {"/fr/0/pr/ml", absent},
        {"/fr/0/pr/dl", absent},
        {"/fr/0/rl", absent},
        {ROUND + "/trl", absent},
        {ROUND + "/cn/rl/0/t", 4},
        {ROUND + "/cn/rl/0/t", "1"},
        {"/win", absent},
        {"/win", "left"},
        {"/1cr/bid", 1},
        {"/ir/buffrs/0/i", 1},
    };
    for (const auto& [path, value] : faults) {
        // The path and value are printed because the loop goes on after a failed row, and the
        // macro's own text would not tell which row it was.
        EXPECT_THROW(parse(sampleWith(path, value)), MalformedRecord) << path << " = " << value;
    }
    EXPECT_THROW(parse(absent), MalformedRecord);
}

TEST(Record, OnlyAPlayerOfTheWinningTeamHasWon) {
    EXPECT_TRUE(parse(sample()).isWinner("甲"));
    // 1 is the other team, -1 stands for no winner, and 2 is the id of no team. The parser accepts
    // all three; none of them makes 甲 a winner.
    for (const int winner : {1, -1, 2})
        EXPECT_FALSE(parse(sampleWith("/win", winner)).isWinner("甲"));
}

TEST(Record, ALaterNamesakeTakesTheEarlierPlace) {
    Value record = sample();
    Value& players = record["or"]["team"][1]["players"];
    Value twin = players[0];
    // The namesake carries two fighters with id 7, the second with 1 hp, so the same rule is
    // tested among fighters as well as among players.
    twin["cts"].push_back(twin["cts"][0]);
    twin["cts"][1]["hp"] = 1;
    // 丁 stands between the two namesakes. Had the later one been appended instead of put in the
    // earlier place, 丁 would now be the first player.
    players.push_back({{"name", "丁"}, {"cts", Value::array()}});
    players.push_back(twin);

    const TeamInfo team = parse(record).battleInfo.teamInfos[0];
    EXPECT_EQ(team.playerInfos_length(), 2);
    ASSERT_EQ(team.getFirstPlayer()->fighterInfos_length(), 1);
    EXPECT_EQ(team.getFirstPlayer()->getFighterInfoById(7)->curHp(), 1);
}

TEST(Record, NumberListsLandInTheirPhases) {
    const SkillNumResult result = numbers(R"({
        "bb_hps": "-30_3,-5", "bb_vgs": "7_50", "ba_bfs": 1, "bc_bfs": "2", "att_hps": -4949.0,
        "att_vgs": "5,x,-6", "sb_hps": "-1e30", "sb_vgs": "9", "ab_hps": "10_12", "ab_vgs": "",
        "aa_bfs": "3,4", "ac_bfs": "5", "ahp": 0})");
    // An entry is an effect with an optional id after the underscore: "-30_3" gives -30 from 3,
    // while "-5" has none and gets NO_ID.
    EXPECT_THAT(result.beforeHps, ElementsAre(BufferNumResult{-30, 3}, BufferNumResult{-5, NO_ID}));
    EXPECT_THAT(result.beforePowers, ElementsAre(BufferNumResult{7, 50}));
    EXPECT_THAT(result.attackHps, ElementsAre(-4949));
    // The piece "x" is no number and is dropped without spoiling its neighbours 5 and -6.
    EXPECT_THAT(result.attackPowers, ElementsAre(5, -6));
    // An amount out of range is clamped, not refused: -1e30 comes out as -1e13.
    EXPECT_THAT(result.counterHps, ElementsAre(-10'000'000'000'000));
    EXPECT_THAT(result.afterHps, ElementsAre(BufferNumResult{10, 12}));
    EXPECT_THAT(result.afterPowers, IsEmpty());
    // The second letter of the key sets the direction and the first the phase: ba and aa fill the
    // new buffs, bc and ac the deleted ones, before and after.
    EXPECT_EQ(std::tie(result.beforeBuffNew, result.beforeBuffDelete, result.afterBuffNew,
                       result.afterBuffDelete),
              std::tuple(IdList{1}, IdList{2}, IdList{3, 4}, IdList{5}));
    // An ahp of 0 is a real figure and must stay distinct from the missing final power, which is
    // an empty optional.
    EXPECT_EQ(result.finalHp, 0);
    EXPECT_EQ(result.finalPower, std::nullopt);
}

TEST(Record, NumberUnitsAreFiledByTiming) {
    // The key o picks the phase, 1 for before and 2 for after, and t the kind: 1 transform, 2
    // value update, 3 summon. Of the six units four are kept; the one with o 3 and the one without
    // o go to neither list.
    const SkillNumResult result = numbers(R"({"rl": [
        {"t": 1, "o": "1", "cr": 5, "cu": "21,22", "ca": "3,22"}, {"t": 1, "o": 1},
        {"t": 2.0, "o": 2, "mhp": "900"}, {"t": 3, "o": 2, "ci": 4, "pn": "甲"},
        {"t": 2, "o": 3}, {"t": 2}]})");
    ASSERT_EQ(result.beforeNumUnit.size(), 2);
    ASSERT_EQ(result.afterNumUnit.size(), 2);

    const auto& full = std::get<SkillNumUnitTransform>(result.beforeNumUnit[0]);
    // From "21,22" just the first id becomes the unique skill, while "3,22" is kept whole as the
    // race types.
    EXPECT_EQ(std::tie(full.curRaceId, full.uniqueSkillId, full.raceTypeIds),
              std::tuple(5, 21, IdList{3, 22}));
    EXPECT_FALSE(std::get<SkillNumUnitTransform>(result.beforeNumUnit[1]).uniqueSkillId);
    EXPECT_EQ(std::get<SkillNumUnitValueUpdate>(result.afterNumUnit[0]).maxHp, 900);
    EXPECT_EQ(std::get<SkillNumUnitSummon>(result.afterNumUnit[1]).fighterId, 4);
}

TEST(Record, AnAbsentHitIsAMissAndAnAbsentBlockIsNeither) {
    const SkillResult bare = SkillResult::parseServerResponce(Value::object());
    EXPECT_TRUE(bare.miss);
    EXPECT_EQ(bare.block, std::nullopt);

    // The explicit false for isbl has to arrive as false, since an empty optional means that the
    // record said nothing about a block.
    const SkillResult hit =
        SkillResult::parseServerResponce(Value{{"ishit", true}, {"isbl", false}});
    EXPECT_FALSE(hit.miss);
    EXPECT_EQ(hit.block, false);
}

TEST(Record, TheFirstAffectedTargetStrikesBack) {
    // The first target has neither isse nor issb and must be passed over, although its tn holds a
    // counter value too. Its 99 would show up in attackPowers if it were chosen.
    const Value targets = Value::parse(R"([{"tpn": "乙", "tci": 1, "tn": {"sb_vgs": "99"}},
        {"tpn": "乙", "tci": 2, "isse": true, "issb": true,
         "tn": {"att_hps": "-50", "sb_vgs": "15", "ab_hps": "-3_1", "ab_vgs": "4_50", "ahp": 47}}])");
    const BattleResult result = parse(sampleWith(ROUND + "/trl", targets));
    const RoundResult counter =
        result.battleFlow.battleUnits[0].roundResults[0].reverseToCounterResult(100013).value();

    // Source and skill are new, namely the struck fighter 2 and the id passed in, while the
    // execute code 1 and the round limit flag match the original round.
    EXPECT_EQ(std::tie(counter.sourceCharacterId, counter.skillId, counter.skillExecuteCode,
                       counter.isOverRoundLimit),
              std::tuple(2, 100013, 1, true));
    // The roles of the numbers change: sb_vgs, the counter part of the target, becomes attack
    // power here. Its att_hps of -50 belongs to the first blow and is left out, and so is ab_hps,
    // whereas ab_vgs and the final hp carry over.
    const SkillNumResult& own = counter.sourceSkillNumResult.value();
    EXPECT_THAT(own.attackHps, IsEmpty());
    EXPECT_THAT(own.attackPowers, ElementsAre(15));
    EXPECT_THAT(own.afterHps, IsEmpty());
    EXPECT_THAT(own.afterPowers, ElementsAre(BufferNumResult{4, 50}));
    EXPECT_EQ(own.finalHp, 47);

    ASSERT_EQ(counter.targetSkillResults.size(), 1);
    const SkillResult& target = counter.targetSkillResults[0];
    // The original attacker 7 is now the target. It must not be marked as countering, or the
    // reversed round would call for another counter.
    EXPECT_EQ(std::tie(target.targetCharacterId, target.effect, target.counter, target.block),
              std::tuple(7, true, false, false));
    // The -20 is the attacker's own sb_hps from the sample, now the damage it takes.
    EXPECT_THAT(target.numResult->attackHps, ElementsAre(-20));

    // The sample's round has no targets, so nobody can strike back and the optional is empty.
    EXPECT_FALSE(
        parse(sample()).battleFlow.battleUnits[0].roundResults[0].reverseToCounterResult(1));
}

TEST(Record, OptionalPartsTellAbsentFromEmpty) {
    const BattleResult bare = parse(sample());
    EXPECT_FALSE(bare.itemResult || bare.catchPetResult || bare.gainExpResult ||
                 bare.dropItemDatas || bare.npcBlessResult || bare.extraExpResult.vipExtraExp());
    EXPECT_EQ(bare.battleType, BattleType::UNDEFINED);

    Value record = sample();
    record.update(Value::parse(R"({"1di": "", "1xb": "8:1:100", "1bt": 700, "abs": 5, "bi": 5e9,
        "1ea": "1:120#2:100#1:150#3", "1nb": {"n": "4", "t": 2},
        "1cr": {"cl": [{"r": 3}]},
        "ir": {"bomrs": [{"ii": "9", "hcs": "1,2", "ds": "30,40"}],
               "buffrs": [{"c": {"tl": [{"bs": "1,3"}, {"bs": ""}]}}]},
        "1er": [{"le": 0, "fro": 1, "fpo": "1#2"}, {"le": "2", "fro": 1, "fpn": "10##30"}]})"));
    const BattleResult full = parse(record);

    EXPECT_THAT(full.dropItemDatas.value(), IsEmpty());
    EXPECT_THAT(full.extraBonusDatas.value(), ElementsAre(material::MaterialCommonData(8, 1, 100)));
    EXPECT_EQ(std::tie(full.battleType, full.buffersNeeded, full.battleId),
              std::tuple(BattleType::FIGHT_WITHIN_ARENA, IdList{5}, 5'000'000'000));
    const ExtExpResult& extra = full.extraExpResult;
    // Key 1 occurs twice and the later entry counts: 1:150 gives 50, not the 20 of 1:120. 2:100
    // gives a present 0, and the closing 3 has no number, so the item bonus stays absent.
    EXPECT_EQ(std::tuple(extra.vipExtraExp(), extra.timeExtraExp(), extra.itemExtraExp()),
              std::tuple(50, 0, std::nullopt));
    EXPECT_EQ(full.npcBlessResult->npcId, 4);
    EXPECT_EQ(full.catchPetResult->catchPetInfos.at(0).raceId, 3);

    // Inside ir each list is optional by itself: bomrs and buffrs are given, a catch list is not.
    EXPECT_FALSE(full.itemResult->catchResults);
    EXPECT_THAT(full.itemResult->damageResults->at(0).damages.value(), ElementsAre(30, 40));
    const auto& buffed = full.itemResult->bufferResults->at(0).itemTargetResults;
    EXPECT_EQ(buffed.at(0).buffIds, (IdList{1, 3}));
    EXPECT_FALSE(buffed.at(1).buffIds);

    const auto& gains = full.gainExpResult->gainExpInfoList;
    // This entry does bring fro and fpo, but its le is 0, and the old face and property are then
    // expected to be absent.
    EXPECT_FALSE(gains.at(0).oldFaceId || gains.at(0).oldProperty);
    // An empty piece stands for its own value only.
    const PetBattleProperty& after = *gains.at(1).newProperty;
    EXPECT_EQ(std::tuple(after.maxHp(), after.physicalAttack(), after.physicalDefence()),
              std::tuple(10, std::nullopt, 30));
    // Property ids count the pieces from 1, so id 3 is the third piece, 30, the same value that
    // physicalDefence() returns.
    EXPECT_EQ(after.getPropertyByPropertyId(3), 30);
    EXPECT_FALSE(after.magicAttack() || after.speed() || after.getPropertyByPropertyId(2));
    EXPECT_EQ(PetBattleProperty::getPropertyDescByPropertyId(8), "速度");
}

}  // namespace
}  // namespace battle
