/*
 * Tests the sea route: which foreign boats are listed, when the user's own boat is announced as
 * arrived, and how the loot and trip texts are read. Times are set relative to the game's own
 * clock, which wait() moves on, so an arrival can be placed just before or after a tick.
 */
#include "connection/session.h"
#include "features/material/AmountUpdateService.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/OnePieceEvent.h"
#include "features/onepiece/robbery.h"
#include "features/onepiece/view/MainPanel.h"
#include "tests/support/ServiceTest.h"

namespace onepiece {
namespace {

using nxq::Value;
using testing::ElementsAre;
using testing::HasSubstr;

class SeaRouteTest : public ServiceTest {
protected:
    static std::int64_t in(std::chrono::milliseconds time) {
        return OnePieceData::getNowTime() + time.count();
    }

    // The defaults make a boat that can be robbed. The changes overwrite single fields, so each
    // case shows only what sets it apart.
    static Value boat(const std::string& owner, const Value& changes = Value::object()) {
        Value record{{"n", owner}, {"s", 5}, {"at", in(1min)}, {"l", 1}};
        record.update(changes);
        return record;
    }

    std::vector<std::string> owners() const {
        std::vector<std::string> names;
        for (const OtherBoat& other : data.others()) names.push_back(other.owner);
        return names;
    }

    OnePieceData& data = OnePieceData::getInstance();
    int prompts = 0;
    // Adds 1 for each event that asks to show the icon and 0 for one that hides it.
    engine::Subscription listener = OnePieceEventDispatcher::getInstance().addEventListener(
        OnePieceEvent::UPDATE_ICON,
        [this](const OnePieceEvent& event) { prompts += event.show(); });
};

TEST_F(SeaRouteTest, ListsOnlyBoatsThatCanBeRobbed) {
    session().nickName = "me";
    // Left out are the user's own boat, the one of type 7, those with "l" at 2 and the one that
    // arrived a millisecond ago. The unknown type 4 is also logged as an error.
    data.initData(Value{
        {"sl",
         {boat("first", {{"at", in(1s)}}), boat("me"), boat("whale", {{"s", 7}}),
          boat("plundered", {{"l", 2}}), boat("plundered too", {{"l", 2}}),
          boat("home", {{"at", in(-1ms)}}), boat("odd", {{"s", 4}}), boat("last", {{"s", 9}})}}});
    EXPECT_THAT(owners(), ElementsAre("first", "last"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("unknown boat type 4")));

    wait(3s);
    data.updateOtherData(Value{{"sl", Value::array({boat("last")})}});
    // An update adds to the list, so the same owner appears twice, whereas initData starts it
    // anew.
    EXPECT_THAT(owners(), ElementsAre("last", "last"));
    EXPECT_EQ(data.lastGetInfoTime(), in(0s));

    data.initData({});
    EXPECT_THAT(owners(), ElementsAre());
}

TEST_F(SeaRouteTest, ABoatDueThisInstantIsAnnouncedOnce) {
    data.addMyBoat({.type = 5, .endTime = in(0s)});
    // Being due is not enough: the flag changes when the watch next looks, not when the boat is
    // added.
    EXPECT_FALSE(data.isFinishSail());
    wait(4s);
    EXPECT_TRUE(data.isFinishSail());
    EXPECT_EQ(prompts, 1);
}

TEST_F(SeaRouteTest, ANewStateEndsTheWatchForTheFormerBoat) {
    data.addMyBoat({.type = 5, .endTime = in(1s)});
    // The new state has no boat of its own, so the arrival due a second later must not be
    // announced.
    data.initData(Value{{"u", {{"a", 2}}}});
    wait(4s);
    EXPECT_FALSE(data.isFinishSail());
    EXPECT_EQ(prompts, 0);
}

TEST_F(SeaRouteTest, ACollectionThatTheCountDownBeganEndsTheWatch) {
    data.addMyBoat({.type = 5, .endTime = in(1s)});
    data.setIsFinishSail(true);  // as the count-down does when it is first to see the arrival
    engine::create<MainPanel>()->show();
    EXPECT_THAT(takeCommands(), ElementsAre("57_E"));
    reply("57_E", {{"r", 1}, {"s", 5}});
    // Goes past the arrival time, so a watch that was still running would have set the flag again.
    wait(3s);
    EXPECT_FALSE(data.isFinishSail());
    EXPECT_EQ(prompts, 0);
}

TEST_F(SeaRouteTest, CountsDownInWholeSecondsFromAtMostATrip) {
    // Part of a second counts as a whole one, so 1 ms gives 1. 900001 ms would round up to 901 but
    // is held at 900.
    const std::pair<std::chrono::milliseconds, int> cases[]{
        {0ms, 0}, {1ms, 1}, {61s, 61}, {900001ms, 900}};
    for (const auto& [left, seconds] : cases) {
        data.addMyBoat({.type = 5, .endTime = in(left)});
        EXPECT_EQ(data.secondsToArrival(), seconds);
    }
}

TEST_F(SeaRouteTest, NamesTheLootOrElseNoGold) {
    material::AmountUpdateService::getInstance().init();
    // Nothing was filed under key 1, so the message falls back to 0 gold.
    EXPECT_EQ(takeLootMessage(1, false), "本次夺宝成功！获得0金币!");
    reply("3_0", {{"t", 2}, {"c", 7}, {"l", Value::array({{{"i", 1}, {"n", 3}}})}});
    EXPECT_EQ(takeLootMessage(7, true), "成功夺宝海盗船！获得3!");
}

// The total is the cargo less the loss, 1000 - 50 = 950. With no cargo it stays 0 instead of going
// to -50, and texts that do not parse count as 0.
TEST(TripResult, TakesTheLossFromTheCargo) {
    const struct {
        const char* tl;
        const char* ti;
        std::int64_t lost;
        std::int64_t total;
    } cases[]{{"", "", 0, 0},
              {"", "8:1:1000", 0, 1000},
              {"8:1:50", "", 50, 0},
              {"8:1:50", "8:1:1000", 50, 950},
              {"8:1", "x", 0, 0}};
    for (const auto& [tl, ti, lost, total] : cases) {
        const auto trip = TripResult::parse(Value{{"tl", tl}, {"ti", ti}});
        EXPECT_EQ(std::pair(trip.lost, trip.total), std::pair(lost, total)) << tl << " of " << ti;
    }
}

}  // namespace
}  // namespace onepiece
