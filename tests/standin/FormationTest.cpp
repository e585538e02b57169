#include "standin/features/Formation.h"
#include "standin/features/Pets.h"
#include "tests/standin/StandinTest.h"

namespace standin {
namespace {

using FormationTest = StandinTest;

TEST_F(FormationTest, ALineUpMatchesTheEditorAndLosesAStoredSummoner) {
    Player& player = logIn("veteran");
    Account& veteran = _server.world().account("veteran");
    const LineUp lineUp = currentLineUp(veteran);
    // The editor's figure for the same team, in tactic.journey.
    EXPECT_EQ(lineUp.battlePower, 34039);
    EXPECT_EQ(lineUp.pets.at(1).summonerPosition, 8);

    auto& pets = veteran.state<Pets>();
    pets.move(*pets.find(13), Pet::Place::STORAGE);
    settle();
    EXPECT_THAT(player.takeCommands(), testing::Contains("2_2_0"));
    EXPECT_EQ(currentFormationRecord(veteran)["ps"], "11#-1#-1#14#12#-1#-1#0#15");
}

}  // namespace
}  // namespace standin
