/*
 * Checks how VipService requests and shares the player's own VIP data, how it passes on that of
 * other players, and how the remaining days are counted.
 */
#include "features/vip/VipService.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
using namespace vip;

namespace {

struct Vip : ServiceTest {
    VipService& service = VipService::getInstance();
};

TEST_F(Vip, OneReplyAnswersAllAndOnlyACallWithoutCallbackAsksAgain) {
    std::optional<VipType> type;
    std::optional<int> level;
    // Nothing is cached yet, so each of the three calls sends its own request, but the first reply
    // is enough to answer the waiting callback.
    service.getMyVipInfo();
    service.getMyVipType([&](auto value) { type = value; });
    service.init();
    EXPECT_THAT(takeCommands(), ElementsAre("21_1", "21_1", "21_1"));

    reply("21_1", {{"info", {{"t", 2}, {"l", "3"}}}});
    service.getMyVipLevel([&](auto value) { level = value; });
    EXPECT_EQ(type, VipType::TRIAL_VIP);
    EXPECT_EQ(level, 3);

    // A call without callback acts as a refresh and sends a request even though the data is
    // cached.
    service.getMyVipInfo();
    expectSent("21_1");
}

TEST_F(Vip, OtherPlayersComeInTheOrderOfTheReply) {
    std::vector<VipInfo> infos;
    service.getVipInfo({"a", "b"}, [&](const auto& answer) { infos = answer; });
    expectSent("21_2", {{"n", {"a", "b"}}});
    reply("21_2", {{"infos", {{{"n", "b"}}, {{"n", "a"}}}}});
    // The names were asked as a, b but come back as b, a, so callers have to match by name and not
    // by index.
    EXPECT_THAT(infos, ElementsAre(Property(&VipInfo::getUserName, "b"),
                                   Property(&VipInfo::getUserName, "a")));
}

TEST_F(Vip, DaysLeftCountTodayAndTheLastDay) {
    const auto parse = [](const char* date) { return VipInfo::parseInfo(nxq::Value{{"e", date}}); };
    EXPECT_EQ(parse("").getLeftDay(), std::nullopt);
    EXPECT_EQ(parse("2026-x").getEndDate(), std::nullopt);

    auto& clock = engine::Clock::getInstance();
    const auto lastDay = *parse("2026-06-20").getEndDate();
    // Offsets count from the end date's first moment. One second before it gives 2, the moment
    // itself 1, and that 1 lasts for 24 hours inclusive; a second later the result is -1.
    const std::pair<std::chrono::seconds, int> cases[] = {
        {-24h, 3}, {-24h + 1s, 2}, {-1s, 2}, {0s, 1}, {24h, 1}, {24h + 1s, -1}};
    for (const auto& [offset, days] : cases) {
        // The clock moves by a difference, so each step is computed from the time that the
        // previous case left behind.
        clock.advance(lastDay + offset - clock.wallTime());
        EXPECT_EQ(parse("2026-06-20").getLeftDay(), days) << offset.count();
    }
}

}  // namespace
