/*
 * Plays the server's side of two arena queries, checking when a command is sent and which callers
 * are answered.
 */
#include "features/arena/helper/data.h"
#include "features/arena/helper/power.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
using namespace arena;

namespace {

using ArenaRequests = ServiceTest;

TEST_F(ArenaRequests, TheInfoIsNeverCachedAndTheFirstReplyAnswersAll) {
    std::vector<bool> mustChoose;
    const auto note = [&](const ArenaInfo& info) { mustChoose.push_back(info.mustChoose); };
    helper::data::getGlobalArenaInfos(note);
    helper::data::getGlobalArenaInfos(note);
    EXPECT_THAT(takeCommands(), ElementsAre("16_1_A", "16_1_A"));
    // The number 0 still means that a choice is due; the boolean false below does not. Three calls
    // give three notes, so the extra reply adds none.
    reply("16_1_A", {{"r", 1}, {"p", 0}});
    reply("16_1_A", {{"r", 1}});

    helper::data::getGlobalArenaInfos(note);
    expectSent("16_1_A");
    reply("16_1_A", {{"r", 1}, {"p", false}});
    EXPECT_THAT(mustChoose, ElementsAre(true, true, false));
}

TEST_F(ArenaRequests, TheHighestPowerIsAskedOncePerConnectionAndLostCallersAreForgotten) {
    std::vector<std::optional<std::int64_t>> powers;
    const auto ask = [&] {
        helper::power::getMaxBattlePower([&](auto power) { powers.push_back(power); });
    };
    ask();
    expectSent("17_9");
    // The first caller is lost with its connection: three calls of ask leave two answers in the
    // list.
    dropConnection();
    logIn();

    ask();
    expectSent("17_9");
    reply("17_9", {{"mx", 25000}});
    ask();
    // Answered from the kept value, with nothing sent.
    EXPECT_THAT(takeCommands(), IsEmpty());
    EXPECT_THAT(powers, ElementsAre(25000, 25000));

    // The kept value goes with the connection, so the next call asks again.
    dropConnection();
    logIn();
    ask();
    expectSent("17_9");
}

}  // namespace
