/*
 * Checks how a WorkingCopy rearranges one formation when a pet is dropped, taken out or chosen as
 * the summoned one. copyOf builds a fresh copy on a fixed roster for each case, so no case depends
 * on another. Each row applies one operation and compares the resulting positions and hero skill.
 */
#include "features/tactic/WorkingCopy.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"

using namespace tactic;

namespace {

/// 1 is plain; 2 and 3 summon 20 and 30 and have the skills 200 and 300; 4 has the skill 200.
WorkingCopy copyOf(const std::string& ps, int hs) {
    const auto summoner = [](int id) {
        return pet::Pet::parse(
            nxq::Value{{"id", id}, {"hs", id * 100}, {"sppl", {{"id", id * 10}, {"srpi", id}}}});
    };
    const Roster roster({pet::Pet::parse(nxq::Value{{"id", 1}}), summoner(2), summoner(3),
                         pet::Pet::parse(nxq::Value{{"id", 4}, {"hs", 200}})});
    WorkingCopy copy({.ps = ps, .hs = hs}, roster);
    // This belongs to the starting state, so it has to run before the operation under test.
    copy.adoptSummonedPet();
    return copy;
}

struct Placement : EngineTest {
    LogRecorder log;
};

// Real places are indexes from 0, so negative numbers can stand for the two other operations.
constexpr int OUT = -1;
constexpr int CHOOSE = -2;

TEST_F(Placement, FollowsThePlacementRules) {
    // Positions that a text leaves out are closed.
    const struct {
        const char* what;
        const char* ps;
        int hs, pet, place;
        const char* psAfter;
        int hsAfter;
    } cases[]{
        {"a summoner brings its pet and its skill", "0#-1#0", 0, 2, 2, "0#20#2", 200},
        {"a second summoner brings neither", "0#20#2", 200, 3, 0, "3#20#2", 200},
        {"the next member takes over", "2#3#-1#20", 200, 1, 0, "1#3#30", 300},
        {"a skill stays while any member has it", "3#2#4#30", 200, 2, OUT, "3#0#4#30", 200},
        {"the last member takes both away", "2#20", 200, 2, OUT, "0", 0},
        {"a closed place refuses", "0", 0, 1, 1, "0", 0},
        {"a summoned pet's place refuses", "2#20", 200, 1, 1, "2#20", 200},
        {"an exchange changes no members", "1#2", 0, 1, 1, "2#1", 0},
        {"a move leaves an open place", "1#0", 0, 1, 1, "0#1", 0},
        {"a summoned pet moves among closed places", "2#20", 200, 20, 3, "2#-1#-1#20", 200},
        {"but not to an open one", "2#20#0", 200, 20, 2, "2#20#0", 200},
        {"and not out", "2#20", 200, 20, OUT, "2#20", 200},
        {"no room to summon", "0#0#0#0#0#0#0#0#0", 0, 2, 0, "2#0#0#0#0#0#0#0#0", 200},
        {"an unknown id stays", "99#0", 0, 1, 1, "99#1", 0},
        {"until it is covered", "99#1", 0, 1, 0, "1#0", 0},
        {"a choice takes the current one's place", "2#3#-1#20", 200, 30, CHOOSE, "2#3#-1#30", 200},
        {"choosing the current one", "2#3#-1#20", 200, 20, CHOOSE, "2#3#-1#20", 200},
        {"a choice never stands twice", "2#3#20#30", 200, 30, CHOOSE, "2#3#-1#30", 200},
        {"nor does a successor", "2#3#20#30", 200, 2, OUT, "0#3#-1#30", 300},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Parsing and joining fills in the positions that the short text leaves out, on this side
        // and on the expected one, so that the two texts can be compared.
        WorkingCopy copy = copyOf(joinPositions(parsePositions(each.ps)), each.hs);
        if (each.place == OUT) copy.takeOut(each.pet);
        if (each.place == CHOOSE) copy.chooseSummonedPet(each.pet);
        if (each.place >= 0) copy.drop(each.pet, each.place);
        EXPECT_EQ(copy.getRecord().ps, joinPositions(parsePositions(each.psAfter)));
        EXPECT_EQ(copy.getRecord().hs, each.hsAfter);
    }
}

TEST_F(Placement, OffersTheOtherSkillsOnceForEachPet) {
    // Pet 3's skill 300 is the one in use and is left out, and pet 1 has none. Pets 4 and 2 both
    // have 200, which is listed once for each of them and not merged.
    EXPECT_THAT(copyOf("4#1#3#2", 300).getHeroSkillChoices(), testing::ElementsAre(200, 200));
}

}  // namespace
