/*
 * Checks how gift states are worked out from the server's counters, and how VipChargeService
 * caches them, updates them after a claim and forgets them with the connection. Most tests load
 * the list with answerLoad first and then ask for states, which the cache answers without a
 * request.
 */
#include "features/vip/charge/VipChargeService.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
using namespace vip::charge;

namespace {

struct VipCharge : ServiceTest {
    VipChargeService& service = VipChargeService::getInstance();

    // Needs loaded data, because the callback writes to a local and has to run before the return.
    // An empty result means that the key has no state.
    std::optional<VipChargeResult> stateOf(int key) {
        std::optional<VipChargeResult> state;
        service.getGainGiftState(key, [&](auto answer) { state = answer; });
        return state;
    }

    void answerLoad(nxq::Value entries) {
        expectSent("21_0_A");
        reply("21_0_A", {{"l", std::move(entries)}});
    }
};

TEST_F(VipCharge, CountersSortEachKnownKey) {
    // With v at 0 there is nothing to get. A positive v with g at 0 can be claimed, and any g
    // above 0 counts as taken, even 3 of 5. Numbers may also come as text.
    const struct {
        int key;
        nxq::Value entry;
        std::optional<VipChargeResult> state;
    } cases[] = {
        {2, {{"k", 2}, {"v", 0}, {"g", 0}}, VipChargeResult::CAN_NOT_GET},
        {2, {{"k", 2}, {"v", 1}, {"g", 0}}, VipChargeResult::CAN_GET},
        {2, {{"k", 2}, {"v", "1"}, {"g", 1}}, VipChargeResult::HAS_GET},
        {2, {{"k", 2}, {"v", 5}, {"g", 3}}, VipChargeResult::HAS_GET},
        // A key without a definition is left out, and does not spoil the others.
        {77, {{"k", 77}, {"v", 9}, {"g", 0}}, std::nullopt},
        {0, {{"v", 9}}, std::nullopt},
    };
    for (const auto& [key, entry, state] : cases) {
        // The valid entry for key 3 follows each tested one, to show that an odd entry does not
        // stop the parsing.
        const auto info =
            VipChargeInfo::parse(nxq::Value{{"l", {entry, {{"k", 3}, {"v", 1}, {"g", 0}}}}});
        EXPECT_EQ(info.stateOf(key), state) << entry.dump();
        EXPECT_EQ(info.stateOf(3), VipChargeResult::CAN_GET);
    }
}

TEST_F(VipCharge, AnUnlistedKeyHasNoStateAndTheCacheAnswersLaterQuestions) {
    // Starts with a value, so that finding it empty proves that the callback ran.
    std::optional<VipChargeResult> state = VipChargeResult::CAN_GET;
    service.getGainGiftState(1002, [&](auto answer) { state = answer; });
    answerLoad({{{"k", 2}, {"v", 1}, {"g", 0}}});
    EXPECT_EQ(state, std::nullopt);
    EXPECT_EQ(stateOf(2), VipChargeResult::CAN_GET);
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_F(VipCharge, OnlyAReplyWithoutResultTakesTheGift) {
    service.loadChargeInfo();
    answerLoad({{{"k", 2}, {"v", 1}, {"g", 0}}});

    std::vector<std::string> replies;
    // The callback gets the reply whether the claim is refused or accepted, so callers have to
    // look at the result themselves.
    const auto claim = [&](nxq::Value answer) {
        service.gainBonus(
            2, 7, [&](nxq::View reply) { replies.push_back(reply["_cmd"].text().value()); });
        expectSent("21_0_C", {{"k", 2}, {"c", 7}});
        reply("21_0_C", std::move(answer));
    };
    // Even 1 is a refusal here.
    claim({{"r", 1}});
    EXPECT_EQ(stateOf(2), VipChargeResult::CAN_GET);
    claim({});
    // The accepted claim updates the cached entry itself; the check for commands below shows that
    // no new load was needed.
    EXPECT_EQ(stateOf(2), VipChargeResult::HAS_GET);
    EXPECT_THAT(replies, ElementsAre("21_0_C", "21_0_C"));
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_F(VipCharge, AClaimOnAnotherConnectionStoresNothing) {
    service.loadChargeInfo();
    answerLoad({{{"k", 2}, {"v", 1}, {"g", 0}}});
    dropConnection();
    logIn();

    service.gainBonus(2, 1, nullptr);
    // Removes the claim from the sent list, so that answerLoad finds only the load.
    takeSent();
    // No list is loaded on this connection, so the accepted claim has nothing to update and must
    // not create an entry. The next question therefore still sends a load, and its answer decides.
    reply("21_0_C");
    std::optional<VipChargeResult> state;
    service.getGainGiftState(2, [&](auto answer) { state = answer; });
    answerLoad({{{"k", 2}, {"v", 1}, {"g", 0}}});
    EXPECT_EQ(state, VipChargeResult::CAN_GET);
}

TEST_F(VipCharge, ASecondLoadTakesTheReplyFromTheFirstCaller) {
    int first = 0;
    int second = 0;
    service.loadChargeInfo([&](const auto&) { ++first; });
    service.loadChargeInfo([&](const auto&) { ++second; });
    EXPECT_THAT(takeCommands(), ElementsAre("21_0_A", "21_0_A"));
    // The second call has replaced the first callback, so this reply goes to the second caller.
    // The next reply finds nobody waiting.
    reply("21_0_A", {{"l", nxq::Value::array()}});
    reply("21_0_A", {{"l", nxq::Value::array()}});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
