/*
 * Checks that a make-up claim raises the count of claims by one, and that a normal claim made
 * after it is refused with -2.
 */
#include "tests/standin/StandinTest.h"

namespace standin {
namespace {

struct MonthSign : StandinTest {
    Player& player = logIn("demo");
};

TEST_F(MonthSign, TheMakeUpClaimIsAnsweredAndCountsAsTheDaysClaim) {
    const int days = ask(player, "37_275_0")["agp"].get<int>();
    EXPECT_EQ(ask(player, "37_275_4", {{"ci", 1}})["r"], 1);
    EXPECT_EQ(ask(player, "37_275_1", {{"ci", 2}})["r"], -2);
    EXPECT_EQ(ask(player, "37_275_0")["agp"], days + 1);
}

}  // namespace
}  // namespace standin
