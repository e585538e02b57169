/*
 * Checks the cached formation data, the combat power, the hero skill conditions, the choice of the
 * best formation and the panels. The fixture first loads the configuration and four pets. Most
 * tests then fill the formation cache with hold, which makes the request and answers it, change it
 * through further messages given to reply, and read it back through the same getter that sent the
 * request. Once the data is cached, that getter answers at once.
 */
#include "engine/gfx/Sprite.h"
#include "features/pet/PetService.h"
#include "features/tactic/WorkingCopy.h"
#include "features/tactic/formation/Config.h"
#include "features/tactic/helper/data.h"
#include "features/tactic/hero/effect.h"
#include "features/tactic/service.h"
#include "features/tactic/view/panels.h"
#include "foundation/dialog/modal.h"
#include "tests/support/ServiceTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace tactic;
using nxq::Value;

namespace {

namespace data = helper::data;

// ps lists the pet id at each position, separated by #: 0 is an open, empty place and -1 a closed
// one.
Value record(int id, int lv, const std::string& ps = "0") {
    return {{"id", id}, {"lv", lv}, {"ps", ps}};
}

// The summoned pet gets ten times the summoner's id, so pet 2 brings 20 and pet 3 brings 30. Its
// srpi points back to the summoner, and its srri repeats the summoner's race 1393.
Value summoner(int id, int power, int summonedRace) {
    const Value summoned{
        {"id", id * 10}, {"r", summonedRace}, {"zdl", 80}, {"srpi", id}, {"srri", 1393}};
    return {{"id", id}, {"r", 1393}, {"zdl", power}, {"sppl", summoned}};
}

struct Formations : ServiceTest {
    /// Pet 3's summoned pet has no coefficient; pet 4's power has a fraction.
    Formations() {
        service::load();
        pet::PetService::getInstance().loadPets();
        const Value plain{{"id", 1}, {"r", 3}, {"zdl", 100}};
        const Value slight{{"id", 4}, {"r", 3}, {"zdl", 0.5}};
        // The pets are delivered as the answer to the first command that loading sent, so that
        // command must already be out.
        reply(takeCommands().at(0),
              {{"pl", {plain, summoner(2, 200, 1396), summoner(3, 1, 4), slight}},
               {"pps", "1#2#3#4"}});
    }

    // Call this only while nothing is cached, because it expects the getter to send a request.
    void hold(const std::vector<Value>& records, int current) {
        data::getFormationData(nullptr);
        expectSent("2_2_10");
        reply("2_2_10", {{"fl", records}, {"cfid", current}});
    }

    // Needs cached data: the callback writes to a local string, so it has to run before this
    // returns. Each formation is written as id:lv:ps, followed by the current id.
    static std::string held() {
        std::string text;
        data::getFormationData([&](const FormationData& all) {
            for (const auto& each : all.fl)
                text += fmt::format("{}:{}:{} ", each.id, each.lv, each.ps);
            text += fmt::format("current {}", all.cfid);
        });
        return text;
    }
};

TEST_F(Formations, EachUncachedAskSendsAndTheLastReplyIsKept) {
    int calls = 0;
    data::getFormationData([&] { ++calls; });
    data::getFormationData([&] { ++calls; });
    EXPECT_THAT(takeCommands(), ElementsAre("2_2_10", "2_2_10"));
    // The first reply answers both waiting callbacks. The second one finds none left and just
    // replaces the data, so the current id ends as 2.
    reply("2_2_10", {{"cfid", 1}});
    EXPECT_EQ(calls, 2);
    reply("2_2_10", {{"cfid", 2}});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(held(), "current 2");
}

TEST_F(Formations, PushesAndSuccessfulRepliesChangeTheDataAndTell) {
    int told = 0;
    const auto listener = data::addFormationChangeListener([&] { ++told; });
    // Nothing is held yet, so this level 9 must not survive: the load that follows sets level 4.
    reply("2_2_1", record(3, 9));
    hold({record(1, 2), record(3, 4)}, 3);

    // This push changes positions only: formation 3 takes the ps 1 but keeps level 4, and the
    // unknown formation 7 is not added. The 2_2_1 push after it does change the level, from 2 to
    // 5.
    reply("2_2_0", {{"fl", {record(3, 9, "1"), record(7, 1)}}});
    reply("2_2_1", record(1, 5));
    EXPECT_EQ(held(), "1:5:0 3:4:1 current 3");

    // The refused round must change nothing and tell nobody, so told stays 3, yet it still closes
    // both loading indicators. The accepted round tells twice, which gives 5, and takes only the
    // positions from the reply: formation 1 keeps level 5 although the record says 0.
    for (const bool success : {false, true}) {
        data::changeFormationPositionSequence({1}, {"2"}, {0});
        data::changeFormation(1);
        EXPECT_EQ(modal::loadingCount(), 2);
        reply("2_2_14", {{"r", success ? 1 : 0}, {"fl", std::vector{record(1, 0, "2")}}});
        reply("2_2_11", {{"suc", success}, {"cfid", 1}});
        EXPECT_EQ(modal::loadingCount(), 0);
        EXPECT_EQ(held(), success ? "1:5:2 3:4:1 current 1" : "1:5:0 3:4:1 current 3");
        EXPECT_EQ(told, success ? 5 : 3);
    }
}

TEST_F(Formations, OnlyACarriedPetInTheCurrentFormationCanBattle) {
    hold({record(1, 1, "1"), record(3, 1)}, 3);
    std::string answers;
    // Formation 1 holds a pet throughout but is not the current one, so it must not help. In
    // formation 3, a summoned pet (20) and an unknown id (99) do not count; pet 2 does.
    for (const char* ps : {"0#-1", "20#99", "0#2"}) {
        reply("2_2_1", record(3, 1, ps));
        data::checkCanBattle([&] { answers += "ok "; }, [&] { answers += "empty "; });
    }
    EXPECT_EQ(answers, "empty empty ok ");
}

TEST_F(Formations, EditsSurviveALostConnection) {
    hold({record(1, 1), record(3, 1)}, 3);
    dropConnection();
    // Saved while offline, the edits wait for the data that is fetched after the login and are
    // compared with it. Formation 1 equals the server's record and formation 4 was not edited, so
    // only formation 3 is sent, for its hs 7.
    saveFormations({.fl = {{.id = 1, .ps = "0"}, {.id = 3, .ps = "0", .hs = 7}}, .cfid = 3});
    logIn();
    expectSent("2_2_10");
    reply("2_2_10", {{"fl", {record(1, 1), record(3, 1), record(4, 1)}}, {"cfid", 3}});
    expectSent("2_2_14", {{"ids", {3}}, {"pss", {"0"}}, {"hsids", {7}}});
}

TEST_F(Formations, CombatPower) {
    // Pets 1 and 2 have 100 + 200 = 300, and level 5 adds 5 percent: 315.
    EXPECT_EQ(service::calculateCombatEffectiveness("1#2", 0, 5), 315);
    EXPECT_EQ(service::calculateCombatEffectiveness("1#2", 301148, 5), 577);
    EXPECT_EQ(service::calculateCombatEffectiveness("1#2#20", 301148, 5), 742);
    EXPECT_EQ(service::calculateCombatEffectiveness("1#2", 301190, 5), 357);
    // Neither the summoned pet 20, whose summoner is absent here, nor the unknown 99 adds anything
    // to pet 1's 100.
    EXPECT_EQ(service::calculateCombatEffectiveness("1#20#99", 5, 0), 100);
    // The fraction has to be kept until the end: (100 + 0.5) * 2 is 201, while cutting 0.5 off
    // first would give 200.
    EXPECT_EQ(service::calculateCombatEffectiveness("1#4", 0, 100), 201);
    EXPECT_THROW(service::calculateCombatEffectiveness("3#30", 0, 0), service::MissingCoefficient);

    std::vector<std::int64_t> figures;
    hold({record(1, 5, "1#2")}, 1);
    service::getCombatEffectiveness([&](auto power) { figures.push_back(power); });
    reply("2_2_1", record(1, 5, "3#30"));
    // With the coefficient missing, the callback is not called and an error is logged instead, so
    // the list keeps the single figure from before. The 1393_4 in the log text joins the races of
    // summoner and summoned pet.
    service::getCombatEffectiveness([&](auto power) { figures.push_back(power); });
    EXPECT_THAT(figures, ElementsAre(315));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("获取战斗力系数错误1393_4")));
}

TEST_F(Formations, HeroSkillConditions) {
    // Race 1609 has type 23 and job 7; 1674 type 22 and job 8; 1280 the types 21 and 3.
    pet::PetList members;
    for (const int race : {1609, 1609, 1280})
        members.push_back(pet::Pet::parse(Value{{"r", race}}));
    // A summoned pet of the same race, which must not count: two members of type 23 satisfy 23#2,
    // but 23#3 fails.
    members.push_back(pet::Pet::parse(Value{{"r", 1609}, {"srpi", 1}}));

    // An unknown cls fails, while an unknown preCls passes. The expression that mixes || and && is
    // false for 1674, although C++ precedence would make it true with type 22 and job 8. For
    // 21,23#1-2 there are three matching members, outside the range, but two distinct types,
    // inside it. RaceTypeEffected also accepts the second type of 1280, which RaceTypeCreature
    // does not count in 3#1.
    const struct {
        int race;
        bool holds;
        std::string cls, params, preCls{}, preParams{};
    } cases[]{
        {1609, true, "JobEffected", "1,7"},
        {1674, false, "JobEffected", "1,7"},
        {1674, true, "SignEffected", "灵兽,五大神兽"},
        {1280, true, "RaceTypeEffected", "3"},
        {1280, false, "RaceTypeEffected", "22,4"},
        {1674, false, "RaceEffected", "1609"},
        {1609, false, "Unknown", ""},
        {1609, true, "LogicExpression", "RaceTypeEffected$23&&JobEffected$1,7"},
        {1609, false, "LogicExpression", "RaceTypeEffected$23&&JobEffected$1"},
        {1674, true, "LogicExpression", "JobEffected$1||RaceTypeEffected$22"},
        {1674, false, "LogicExpression", "JobEffected$1,7||RaceTypeEffected$22&&JobEffected$8"},
        {1674, false, "LogicExpression", "SignEffected$x||JobEffected$8"},
        {1, true, "AllEffected", "", "RaceTypeCreature", "23#2"},
        {1, false, "AllEffected", "", "RaceTypeCreature", "23#3"},
        {1, false, "AllEffected", "", "RaceTypeCreature", "3#1"},
        {1, false, "AllEffected", "", "RaceTypeCreature", "21,23#1-2"},
        {1, true, "AllEffected", "", "RaceTypeKind", "21,23#1-2"},
        {1, true, "AllEffected", "", "Unknown", ""},
    };
    for (const auto& each : cases) {
        const hero::config::HeroSkillDefine row{.cls = each.cls,
                                                .clsParams = each.params,
                                                .preCls = each.preCls,
                                                .preClsParams = each.preParams};
        EXPECT_EQ(hero::effect::holds(row, each.race, members), each.holds)
            << each.race << each.cls << each.params << each.preCls << each.preParams;
    }
}

TEST_F(Formations, TheBestHasTheHighestLevelAndThenId) {
    std::vector<int> seen;
    const auto note = [&](const TacticFormation& best) {
        seen = {best.getId(), best.getCapacity(), best.getPetIdByPosition(3)};
    };
    service::getBestFormation(note);
    reply("2_2_10", {{"fl", Value::array()}});
    // With no formation there is no best one, and the callback is not called at all.
    EXPECT_THAT(seen, IsEmpty());

    // A new login drops the cached empty list, so the next question is sent again.
    logIn();
    service::getBestFormation(note);
    reply("2_2_10", {{"fl", {record(2, 5), record(4, 5, "0#-1#7"), record(9, 3)}}});
    // Formations 2 and 4 tie at level 5 and the higher id wins. Its capacity is 2 because the
    // closed place is left out, and positions count from 1, so the third holds pet 7.
    EXPECT_THAT(seen, ElementsAre(4, 2, 7));
}

TEST_F(Formations, PanelsShowGivenPetsAndTheOwn) {
    const auto panel = service::getFormationPanel(
        "1#50#99#0", {pet::Pet::parse(Value{{"id", 50}, {"r", 1396}, {"srpi", 5}})});
    std::vector<std::size_t> parts;
    for (int position = 1; position <= 5; ++position) {
        parts.push_back(panel->child(fmt::format("pet_bg_{}", position)).getChildren().size());
    }
    // Own pet 1 adds one child and the given summoned pet 50 adds two. The unknown 99, the empty
    // place and the position absent from the text add none.
    EXPECT_THAT(parts, ElementsAre(1, 2, 0, 0, 0));
    EXPECT_FALSE(service::getHeroSkillPanel(0));
    EXPECT_TRUE(service::getHeroSkillPanel(301232));
}

TEST(FormationLevels, KeepThePositionsOpenedBefore) {
    // Index 6 is the seventh level, and its list includes the positions that earlier levels
    // opened.
    const auto seventh = formation::Config::levels("格挡阵").at(6);
    EXPECT_EQ(seventh.effect, "格挡率+7%");
    EXPECT_THAT(seventh.positions, ElementsAre(5, 2, 8, 4));
}

}  // namespace
