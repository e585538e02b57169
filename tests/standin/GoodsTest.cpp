/*
 * Uses items as a player and checks the reply, the pushes sent before it and the pet they change.
 * The fixture logs in once per test, so the cases of a table run in order against the same goods
 * and pets, and what one case takes is gone for the next. A refusal must send nothing but its
 * reply.
 */
#include "tests/standin/StandinTest.h"

using namespace testing;

namespace standin {
namespace {

struct ItemUse : StandinTest {
    Value use(int type, int id, int count, int pet) {
        // Drops older messages, so that once ask() has taken the reply, the pushes of this use
        // stand at 0 and 1.
        player.heard.clear();
        return ask(player, "3_1_0", {{"t", type}, {"id", id}, {"n", count}, {"ext", {pet}}});
    }

    Value change() const { return player.heard.at(0)["l"][0]["n"]; }
    Value changedPet() const { return player.heard.at(1)["pl"][0]; }

    Player& player = logIn("veteran");
};

TEST_F(ItemUse, TakesWhatHasAnEffectAndPushesBeforeTheReply) {
    const struct {
        int type, id, offered, taken;
        const char* field;
        int value;
    } cases[] = {
        {4, 159, 2, 2, "lv", 11},  {4, 453, 2, 1, "lv", 50}, {4, 329, 1, 1, "gt", 4},
        {4, 10, 30, 26, "id", 17}, {4, 132, 2, 1, "id", 17}, {21, 43, 3, 1, "gs", 43},
    };
    for (const auto& each : cases) {
        ASSERT_EQ(use(each.type, each.id, each.offered, 17)["r"], 1) << each.id;
        EXPECT_EQ(change(), -each.taken) << each.id;
        EXPECT_EQ(changedPet()[each.field], each.value) << each.id;
        // Empties the messages, so it must follow the reads above.
        EXPECT_THAT(player.takeCommands(), ElementsAre("3_0", "2_1_1"));
    }
    // The last case offered 3 and had 1 taken, which leaves 2.
    EXPECT_THAT(ask(player, "3_101", {{"t", 21}})["data"],
                Contains(Value{{"i", 43}, {"n", 2}, {"uq", 0}}));
}

TEST_F(ItemUse, ARefusalChangesNothing) {
    const struct {
        int type, id, count, pet, result;
    } cases[] = {
        {4, 5, 4, 17, 23},   {4, 5, -1, 17, 1001}, {4, 5, 1, 40, 1001}, {4, 759, 1, 17, 1001},
        {4, 453, 1, 11, 27}, {21, 2, 1, 17, 23},   {21, 1, 2, 11, 59},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(use(each.type, each.id, each.count, each.pet)["r"], each.result) << each.id;
        EXPECT_THAT(player.takeCommands(), IsEmpty());
    }
}

}  // namespace
}  // namespace standin
