/*
 * Drives the SwimmingData singleton with server messages and with pet events on the bus, then
 * checks its state and the events it sends out. The fixture subscribes to three swimming events
 * and notes each one as text. takeEvents hands over the notes and empties them, so a check covers
 * just what happened since the last one.
 */
#include "features/pet/events.h"
#include "features/swimming/SwimmingData.h"
#include "tests/support/ServiceTest.h"

namespace swimming {
namespace {

using Names = std::vector<std::string>;
using Reason = pet::ListEvent::Reason;

constexpr int SWIMMER = 11;

class SwimmingDataTest : public ServiceTest {
protected:
    SwimmingDataTest() {
        for (const auto name :
             {SwimmingEvent::END_SWIMMING, SwimmingEvent::GAIN_EXPERIENCE, SwimmingEvent::LOGOUT}) {
            _listeners.push_back(SwimmingEventDispatcher::getInstance().addEventListener(
                name, [this](const SwimmingEvent& event) { _heard.push_back(describe(event)); }));
        }
    }

    Names takeEvents() { return std::exchange(_heard, {}); }

    static void train(int petId) {
        const auto entry = pet::PetTrainingSimpleInfo::parse(nxq::Value{{"id", petId}, {"gt", 1}});
        bus().dispatchEvent(pet::PetTrainingChangeEvent(entry));
    }

    static void store(int petId) {
        const auto stored = pet::Pet::parse(nxq::Value{{"id", petId}});
        bus().dispatchEvent(pet::PackUpdateEvent(Reason::REMOVED, stored, 1));
    }

    static void follow(int petId) {
        bus().dispatchEvent(pet::FollowPetChangeEvent(SWIMMER, petId));
    }

    SwimmingData& data = SwimmingData::getInstance();

private:
    static std::string describe(const SwimmingEvent& event) {
        const int* petId = event.getParams().value_or(Params()).find(SwimmingEvent::PET_ID);
        return event.getName() + (petId ? " " + std::to_string(*petId) : "");
    }

    Names _heard;
    // Members are destroyed in reverse order, so the subscriptions go before the list that their
    // callbacks write to.
    std::vector<engine::Subscription> _listeners;
};

TEST_F(SwimmingDataTest, ReadsTheDayFromTextsAndAddsSuitsToTheMask) {
    data.initData(nxq::Value{{"at", "75"}, {"asc", "5"}});
    // The mask 5 (binary 101) holds suits 1 and 3; buying suit 4 adds its bit, which leaves suit 2
    // as the one not bought.
    data.setClothBought(4);

    EXPECT_EQ(data.availableTime(), 75);
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) EXPECT_EQ(data.isClothBought(suit), suit != 2);
}

TEST_F(SwimmingDataTest, ThePercentIsRoundedUpAndStaysOnTheBar) {
    struct Case {
        std::optional<std::int64_t> total;
        std::int64_t seconds;
        int percent;
    };
    // 1 of 300 is 0.33 percent and becomes 1, while 7 of 100 must stay 7 although 0.07 * 100 is
    // slightly above 7 in floating point. Too many seconds stop at 100, negative ones at 0, and a
    // zero or absent total gives 0.
    for (const Case& each :
         {Case{300, 75, 25}, Case{300, 1, 1}, Case{100, 7, 7}, Case{300, 400, 100},
          Case{300, -9, 0}, Case{0, 75, 0}, Case{std::nullopt, 75, 0}}) {
        data.setTotalTime(each.total);
        EXPECT_EQ(data.percentOfDay(each.seconds), each.percent) << each.seconds;
    }
}

TEST_F(SwimmingDataTest, TheLastPushEndsTheSwimButKeepsPetAndSuit) {
    data.onJoined(2, SWIMMER);
    reply("31_9", {{"at", 0}, {"ge", 20}});

    EXPECT_EQ(takeEvents(), (Names{"end_swimming 11", "gain_experience"}));
    EXPECT_FALSE(data.isSwimming());
    EXPECT_TRUE(data.isInit());
    EXPECT_EQ(data.swimPetId(), SWIMMER);
    EXPECT_EQ(data.swimClothId(), 2);
}

TEST_F(SwimmingDataTest, LeavesOnceWhenTheSwimmerIsTakenAway) {
    for (const auto takeAway : {train, store, follow}) {
        data.onJoined(2, SWIMMER);
        // Events about pet 12, and a training change built from an id alone, must leave the swim
        // running.
        train(12);
        store(12);
        bus().dispatchEvent(pet::PetTrainingChangeEvent(SWIMMER));
        EXPECT_TRUE(data.isSwimming());

        takeAway(SWIMMER);
        // The repeat finds no swim running, so it must add neither a second request nor a second
        // event.
        takeAway(SWIMMER);
        expectSent("31_6");
        EXPECT_EQ(takeEvents(), Names{"end_swimming 11"});
        EXPECT_FALSE(data.isInit());
    }
}

TEST_F(SwimmingDataTest, ALogoutEndsEvenASwimThatIsNotRunning) {
    // Only the day's data is loaded and no swim is joined, so the end event carries the pet id 0.
    data.initData(nxq::Value{{"at", 75}});
    dropConnection();

    EXPECT_EQ(takeEvents(), (Names{"end_swimming 0", "logout"}));
    EXPECT_FALSE(data.isInit());
    EXPECT_EQ(relogins, 0);
}

}  // namespace
}  // namespace swimming
