/*
 * Checks the bookkeeping of a tower run without a server or a scene. A run is built from the
 * number of floors and the floors already done, then fed finished floors through finishFloor, and
 * its clock, percentage and summed spoils are read back.
 */
#include <gmock/gmock.h>

#include "features/warrior/Run.h"
#include "features/warrior/config/MonsterList.h"

using namespace std::chrono_literals;
using namespace testing;
using material::MaterialCommonData;
using warrior::FloorResult;

namespace {

std::optional<FloorResult> result(std::string_view json) {
    return FloorResult::parse(nxq::Value::parse(json));
}

TEST(TowerRun, ResumesItsClockAndRunsOverForALateServer) {
    warrior::Run run({.mf = 10, .at = 3});
    EXPECT_EQ(run.getFloorsLeft(), 7);
    EXPECT_EQ(run.getSpoils().floor, 4);
    // Each floor left is worth 9 seconds: 7 * 9 = 63.
    EXPECT_EQ(run.getTimeLeft(), 63s);
    EXPECT_FLOAT_EQ(run.getPercent(), 30);

    // With one floor left the clock stands at 9 seconds, so 12 ticks bring it to -3 and 93 of 90
    // seconds have passed.
    run.finishFloor(9, std::nullopt);
    for (int second = 0; second < 12; ++second) run.tick();
    EXPECT_EQ(run.getTimeLeft(), -3s);
    EXPECT_FLOAT_EQ(run.getPercent(), 93.f / 90 * 100);
}

TEST(TowerRun, SumsTheSpoilsAndSkipsUnreadableGoods) {
    warrior::Run run({.mf = 3});
    run.finishFloor(1, result(R"({"res": 1, "exp": [{"id": 11, "ge": 5, "lv": 8}],
                                  "cb": "4:5:2#4:../x:1#4:6", "drop": "4:5:1"})"));
    run.finishFloor(2, result(R"({"res": 0, "cb": "4:5:100"})"));
    run.finishFloor(3, result(R"({"res": 1, "drop": "8:5:7",
                                  "exp": [{"id": 12, "ge": 1}, {"id": 11, "ge": 6, "lv": 9}]})"));

    // Pet 11 earns 5 + 6 = 11 but keeps level 8 from its first floor.
    EXPECT_THAT(run.getSpoils().pets, ElementsAre(FieldsAre(11, _, 11, 8), FieldsAre(12, _, 1, _)));
    // The goods 4:5 come to 2 + 1 = 3, as the failed floor's 100 do not count.
    EXPECT_THAT(run.getSpoils().goods,
                ElementsAre(MaterialCommonData(4, 5, 3), MaterialCommonData(8, 5, 7)));
}

TEST(TowerRun, KnowsTheMonstersOfSixtyFloors) {
    const auto races = [](int floor) {
        const auto row = warrior::config::MonsterList::ofFloor(floor);
        return std::vector(row.begin(), row.end());
    };
    EXPECT_THAT(races(1), ElementsAre(10));
    EXPECT_THAT(races(45), ElementsAre(283, 339, 283, 254, 274));
    EXPECT_THAT(races(60), SizeIs(5));
    EXPECT_THAT(races(61), IsEmpty());
}

}  // namespace
