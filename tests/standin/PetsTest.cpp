/*
 * Runs pet commands against a scenario: setting the order, training, and listing pets. Where a
 * test needs other data, it patches the scenario before logging in and then sends commands with
 * ask(). Since ask() takes the reply away, what remains in the player's messages are the pushes,
 * which the tests compare.
 */
#include "tests/standin/StandinTest.h"

using namespace testing;

namespace standin {
namespace {

using Pets = StandinTest;

TEST_F(Pets, ANewOrderIsCheckedAndAnsweredWithItsDifference) {
    Player& me = logIn("veteran");
    const std::string released = ask(me, "2_1_S")["rb"][0]["id"].dump();
    // Each refused order, such as one that names pet 11 twice or lists eight pets, is answered
    // with 0.
    for (const std::string& order : std::vector<std::string>{
             "", "11#11", "11#999", "11#31", "11#" + released, "11#12#13#14#15#16#17#40#41"})
        EXPECT_EQ(ask(me, "2_1_11", {{"pps", order}})["r"], 0) << order;

    const Value swap = ask(me, "2_1_11", {{"pps", "40#12#13#14#15#16#17"}});
    EXPECT_EQ(swap["pl"][0]["r"], 1144);
    EXPECT_EQ(swap["plo"][0]["ri"], 3);
    EXPECT_THAT(me.takeCommands(), IsEmpty());
    EXPECT_EQ(ask(me, "2_1_10")["fpid"], 0);
}

TEST_F(Pets, TrainingPushesItsMovesAndPaysByTheClock) {
    _server.patch("veteran", "training", {{"places", "0#0#-1"}});
    Player& me = logIn("veteran");
    EXPECT_FALSE(ask(me, "2_5_G").contains("tps"));
    EXPECT_EQ(ask(me, "2_5_A", {{"pi", 17}})["r"], 1);
    EXPECT_EQ(ask(me, "2_5_B", {{"pi", 40}})["r"], 1);
    // Two pets are in training by now, so a third is refused with 40.
    EXPECT_EQ(ask(me, "2_5_A", {{"pi", 16}})["r"], 40);
    EXPECT_THAT(me.takeCommands(), ElementsAre("2_1_2", "2_1_25"));

    advance(1h);
    const Value change = ask(me, "2_5_D", {{"pi", 17}})["p"];
    // One hour pays 1200, or 20 a minute; asking again at the same time gives 0.
    EXPECT_EQ(change["ge"], 1200);
    EXPECT_GT(change["lv"], change["lvo"]);
    EXPECT_THAT(me.takeCommands(), ElementsAre("2_1_2"));
    EXPECT_EQ(ask(me, "2_5_D", {{"pi", 17}})["r"], 0);
}

TEST_F(Pets, APetOfAScenarioWithoutIdsGetsThemForItsSummonedPetToo) {
    _server.patch(
        "second", "pets",
        {{"pack",
          {{{"race", 1394}, {"level", 45}, {"summons", {{"race", 1396}, {"level", 40}}}}}}});
    const Value pet = ask(logIn("second"), "2_1_10")["pl"][0];
    EXPECT_GT(pet["id"], 0);
    EXPECT_GT(pet["sppl"]["id"], pet["id"]);
    EXPECT_EQ(pet["sppl"]["srpi"], pet["id"]);
}

TEST_F(Pets, AScenarioCanAskForAThousandStoredPets) {
    _server.patch("second", "pets", {{"more", {{"normal", 1000}}}});
    EXPECT_EQ(ask(logIn("second"), "2_1_S")["ns"].size(), 1000U);
}

}  // namespace
}  // namespace standin
