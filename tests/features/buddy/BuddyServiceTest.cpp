/*
 * Plays the server for the buddy service: load() supplies the first lists, further replies act as
 * pushes, and the tests watch the order of names and the events raised. buddies() and requesters()
 * flatten the current lists into strings, so that one comparison covers both content and order.
 * The fixture registers its listeners before a test loads anything, so events of the load are
 * recorded too.
 */
#include "features/buddy/BuddyEvent.h"
#include "features/buddy/BuddyService.h"
#include "tests/support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace buddy;
using nxq::Value;

namespace {

Value requestFrom(const std::string& userName, bool read = false) {
    return {{"k", "10001:" + userName}, {"r", read}};
}

struct Friends : ServiceTest {
    Friends() {
        for (const auto name : {BuddyEvent::BUDDY_STATE_UPDATE, BuddyEvent::BUDDY_ADDED,
                                BuddyEvent::BUDDY_PERMISSION_UPDATE, BuddyEvent::BUDDY_REMOVE}) {
            // The name is captured by copy because the loop variable is gone by the time an event
            // arrives.
            bus().addEventListener(name, [this, name] { events.emplace_back(name.text); }).detach();
        }
    }

    void load(Value lists) {
        // Asks without a callback; the request goes out all the same, and the reply fills the
        // lists the later calls read.
        service.getBuddyList(nullptr);
        expectSent("25_3");
        reply("25_3", std::move(lists));
    }

    // Call it after load(): the callback fills a local by reference, so it has to run before this
    // function returns.
    std::string buddies() {
        std::string names;
        service.getBuddyList([&](const BuddyList& list) {
            for (const auto& buddy : list) names += buddy->getUserName();
        });
        return names;
    }

    std::string requesters() {
        std::string names;
        service.getBuddyPermissionList([&](const BuddyRequestList& list) {
            for (const auto& request : list) names += request->getRequestUserName();
        });
        return names;
    }

    BuddyService& service = BuddyService::getInstance();
    std::vector<std::string> events;
};

TEST_F(Friends, ThoseOnlineComeFirstAndPushesKeepTheListCurrent) {
    load({{"bl", {{{"n", "A"}, {"cz", ""}}, {{"n", "B"}}, {{"n", "C"}, {"cz", "2"}}}}});
    EXPECT_EQ(buddies(), "BCA");

    reply("25_7", {{"n", "stranger"}, {"cz", ""}});
    reply("25_7", {{"n", "B"}, {"cz", ""}});
    EXPECT_EQ(buddies(), "CAB");
    // D joins ahead of A and B, and taking out C then leaves DAB.
    reply("25_2", {{"b", {{"n", "D"}}}});
    reply("25_5", {{"b", "C"}});
    EXPECT_EQ(buddies(), "DAB");
    // Two state pushes but one state event: the stranger is not on the list and raises none.
    EXPECT_THAT(events, ElementsAre("onBuddyStateUpdate", "onBuddyAdded", "onBuddyRemove"));
    EXPECT_TRUE(service.isOnline("D"));
    EXPECT_FALSE(service.isOnline("C"));
}

TEST_F(Friends, OnlyTheFirstRequestDecidesWhetherOneIsUnread) {
    load({{"br", {requestFrom("A", true), requestFrom("B")}}});
    std::optional<bool> unread;
    service.hasUnReadBuddyRequest([&](bool answer) { unread = answer; });
    EXPECT_EQ(unread, false);
    // A comes first and is read, so the load raises no event although B is unread.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Friends, AListenerThatAsksDuringTheLoadsEventIsAnsweredByThatLoad) {
    int answers = 0;
    const auto listener = bus().addEventListener(BuddyEvent::BUDDY_PERMISSION_UPDATE, [&] {
        service.getBuddyPermissionList([&] { ++answers; });
    });
    load({{"br", {requestFrom("A")}}});
    EXPECT_EQ(answers, 1);
    expectSent("25_3");
}

TEST_F(Friends, TwoRequestsCloseTogetherBothArrive) {
    load({{"br", {requestFrom("A", true)}}});
    reply("25_0", {{"sender", "B"}});
    expectSent("25_14", {{"rn", "B"}});
    // Arrives while the query about B is still open; neither reply may displace the other, and
    // newer requests go to the front.
    reply("25_0", {{"sender", "C"}});
    reply("25_14", {{"br", requestFrom("B")}});
    reply("25_14", {{"br", requestFrom("C")}});
    EXPECT_EQ(requesters(), "CBA");
    EXPECT_THAT(events, ElementsAre("onBuddyPermission", "onBuddyPermission"));
}

TEST_F(Friends, ARequestGoesByResultFourOrByAnAdditionWithoutTheFlag) {
    load({{"br", {requestFrom("A"), requestFrom("B"), requestFrom("A")}}});
    service.sendBuddyPermissionResponse(true, "A");
    // Result 0 leaves the list alone, and so does the addition that carries re.
    reply("25_1", {{"r", 0}});
    reply("25_2", {{"b", {{"n", "B"}}}, {"re", 0}});
    EXPECT_EQ(requesters(), "ABA");

    service.sendBuddyPermissionResponse(false, "A");
    reply("25_1", {{"r", 4}});
    // The reply names nobody, so the service must remember whom it answered. Just one of A's two
    // requests goes.
    EXPECT_EQ(requesters(), "BA");
    reply("25_2", {{"b", {{"n", "B"}}}});
    EXPECT_EQ(requesters(), "A");
}

TEST_F(Friends, TheLimitDependsOnTheVipType) {
    Value rows;
    for (int number = 0; number < 200; ++number) rows.push_back({{"n", number}});
    load({{"bl", rows}});
    // 200 buddies fill the list for type 0 but not for types 1 and 2.
    for (const auto& [type, expected] : {std::pair(0, true), {1, false}, {2, false}}) {
        logIn();
        std::optional<bool> full;
        service.checkMyBuddyQuantity([&](bool answer) { full = answer; });
        reply("21_1", {{"info", {{"t", type}}}});
        EXPECT_EQ(full, expected) << type;
    }
}

}  // namespace
