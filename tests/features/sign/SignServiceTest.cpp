/*
 * Checks the sign-in state and claims below the screens: how replies are read, what a claim gives
 * on a day, and how the service caches, shares and counts. The service tests call it, take the
 * command that goes out, feed the reply and then look at the cache, the callbacks and the pop-ups.
 * The service is a singleton, and dropping the connection is what empties its caches.
 */
#include "engine/text/Label.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/view/CommonGainContainer.h"
#include "features/sign/MonthDays.h"
#include "features/sign/SignService.h"
#include "foundation/dialog/modal.h"
#include "foundation/util/descendants.h"
#include "tests/support/ServiceTest.h"

namespace sign {
namespace {

using nxq::Value;
using testing::ElementsAre;
using testing::IsEmpty;

const Value WEEK_QUERY{{"ai", 0}, {"cai", 181}};

class SignServiceTest : public ServiceTest {
protected:
    SignServiceTest() { material::AmountUpdateService::getInstance().init(); }

    /// Answers a claim that carried the key, granting under it first.
    void grantAndAnswer(std::string_view command, int key, const Value& answer) {
        reply("3_0", {{"t", 8}, {"c", key}, {"l", Value::array({{{"i", 1}, {"n", 500}}})}});
        reply(command, answer);
    }

    static int gainPopUps() {
        int count = 0;
        util::forEachDescendant<material::CommonGainContainer>(scene(), [&](auto&) { ++count; });
        return count;
    }

    static std::string shownTexts() {
        std::string texts;
        // The bar keeps two neighbouring labels from forming a message together.
        util::forEachDescendant<engine::Label>(
            scene(), [&](const engine::Label& label) { texts += label.getString() + "|"; });
        return texts;
    }

    SignService& service = SignService::getInstance();
};

TEST(SignInfo, ReadsTheWeekLenientlyAndOnlyTheTextOneAsTrue) {
    struct Case {
        Value reply;
        bool hasSign;
        int thisWeek;
        int lastWeek;
    };
    // A part of sd that is missing or no number counts 0 without spoiling the other: "x,5" gives 0
    // and 5, "7" gives 7 and 0. For hs neither the number 1 nor true will do.
    const Case cases[]{
        {{{"hs", "0"}, {"sd", "3,5"}}, false, 3, 5},
        {{{"hs", "1"}, {"sd", "7"}}, true, 7, 0},
        {{{"hs", 1}, {"sd", "x,5"}}, false, 0, 5},
        {{{"hs", true}, {"sd", ""}}, false, 0, 0},
        {Value::object(), false, 0, 0},
    };
    for (const Case& each : cases) {
        const SignInfo info = SignInfo::build(each.reply);
        EXPECT_EQ(info.hasSign(), each.hasSign) << each.reply;
        EXPECT_EQ(info.thisWeekCount(), each.thisWeek) << each.reply;
        EXPECT_EQ(info.preWeekCount(), each.lastWeek) << each.reply;
    }
    EXPECT_TRUE(SignInfo::build(Value{{"hg", "1"}}).hasGainPreWeekPrize());
    EXPECT_FALSE(SignInfo::build(Value{{"hg", "0"}}).hasGainPreWeekPrize());
    EXPECT_FALSE(SignInfo::build(Value{{"hg", 1}}).hasGainPreWeekPrize());

    // The month is typed otherwise: tgp is a real boolean, and the count agp may come as text or
    // as a number.
    EXPECT_EQ(MonthSignInfo::build(Value{{"agp", "11"}, {"tgp", true}}).allGainPrize(), 11);
    EXPECT_TRUE(MonthSignInfo::build(Value{{"tgp", true}}).todayGainPrize());
    EXPECT_FALSE(MonthSignInfo::build(Value{{"tgp", false}}).todayGainPrize());
    EXPECT_FALSE(MonthSignInfo::build(Value::object()).todayGainPrize());
}

TEST(MonthDays, AClaimGivesItsDaysAmountAndTheVipExtraOnlyToAFullVipOfTheLevel) {
    const auto vip = [](int type, int level) {
        return std::optional(vip::VipInfo::parseInfo(Value{{"t", type}, {"l", level}}));
    };
    // Type 1 is the full VIP. Day 12 gives 8, and 1 more from level 3: level 2 gets 8, and so does
    // type 2 at level 9. Day 28 has no extra even for level 9, and days 0 and 29 lie outside the
    // month and give 0.
    const struct {
        int day;
        std::optional<vip::VipInfo> player;
        int amount;
    } cases[]{
        {12, vip(1, 3), 9}, {12, vip(1, 2), 8}, {12, vip(2, 9), 8},   {12, std::nullopt, 8},
        {13, vip(1, 9), 2}, {27, vip(1, 6), 5}, {28, vip(1, 9), 20},  {28, vip(0, 0), 20},
        {1, vip(1, 9), 2},  {29, vip(1, 9), 0}, {0, std::nullopt, 0},
    };
    for (const auto& [day, player, amount] : cases) {
        EXPECT_EQ(getNum(day, player), amount) << "day " << day;
    }
}

// Whole fives of the day count: day 4 has none and stays at -700, day 5 has one and gives 100 -
// 700 = -600, day 25 has five and gives -200, and day 35 reaches the end at 0.
TEST(MonthDays, TheGridMovesASeventhOfItsRangeForEveryFiveDays) {
    constexpr float RANGE = 700;
    EXPECT_EQ(gridOffset(1, RANGE), -RANGE);
    EXPECT_EQ(gridOffset(4, RANGE), -RANGE);
    EXPECT_EQ(gridOffset(5, RANGE), RANGE / 7 - RANGE);
    EXPECT_FLOAT_EQ(gridOffset(25, RANGE), 5.0F / 7 * RANGE - RANGE);
    EXPECT_EQ(gridOffset(35, RANGE), 0);
}

TEST_F(SignServiceTest, CallersBeforeTheFirstReplyShareItAndLaterOnesTheCache) {
    std::vector<int> answers;
    // The 10 and the 20 added to the count by the later callers tell who was answered.
    service.getSignInfo([&](const SignInfo& info) { answers.push_back(info.thisWeekCount()); });
    service.getSignInfo(
        [&](const SignInfo& info) { answers.push_back(10 + info.thisWeekCount()); });
    expectSent("1007_1", WEEK_QUERY);

    reply("1007_1", {{"sd", "2,0"}});
    EXPECT_THAT(answers, ElementsAre(2, 12));
    // The second query waited its turn.
    expectSent("1007_1", WEEK_QUERY);
    reply("1007_1", {{"sd", "6,0"}});

    service.getSignInfo(
        [&](const SignInfo& info) { answers.push_back(20 + info.thisWeekCount()); });
    // The last caller gets 20 + 2, not 20 + 6: the second reply neither answers anyone again nor
    // replaces the state kept from the first.
    EXPECT_THAT(answers, ElementsAre(2, 12, 22));
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(SignServiceTest, ASignInCountsInTheCacheAndShowsItsRewardAlsoAfterARelogin) {
    service.loadSignInfo();
    expectSent("1007_1", WEEK_QUERY);
    reply("1007_1", {{"hs", "0"}, {"sd", "3,0"}});

    std::vector<std::optional<int>> results;
    const auto keep = [&](nxq::View answer) { results.push_back(answer["r"].integer()); };
    service.sign(keep);
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1U);
    const int key = nxq::View(sent[0].params)["ci"].integer().value();
    EXPECT_EQ(sent[0].params, Value({{"ai", 1}, {"cai", 181}, {"ci", key}}));
    // The grant arrives even though the claim is refused, so the missing pop-up is due to the
    // answer alone.
    grantAndAnswer("1007_1", key, {{"r", 0}});
    EXPECT_EQ(gainPopUps(), 0) << "a refusal shows nothing";

    service.sign(keep);
    takeSent();
    grantAndAnswer("1007_1", key + 1, {{"r", 1}});
    EXPECT_EQ(gainPopUps(), 1);
    takeSent();
    service.getSignInfo([](const SignInfo& info) {
        EXPECT_TRUE(info.hasSign());
        EXPECT_EQ(info.thisWeekCount(), 4);
    });
    EXPECT_THAT(takeSent(), IsEmpty());

    dropConnection();
    logIn();
    modal::closeAll();
    service.sign(keep);
    takeSent();
    grantAndAnswer("1007_1", key + 2, {{"r", 1}});
    EXPECT_EQ(gainPopUps(), 1);
    EXPECT_THAT(results, ElementsAre(0, 1, 1));
    takeSent();
    // After the new login there was no cached state for the last claim to count in, so the state
    // is asked anew; a null callback is allowed.
    service.getSignInfo(nullptr);
    expectSent("1007_1", WEEK_QUERY);
}

TEST_F(SignServiceTest, MonthClaimsCountInTheCacheAndTwoRefusalsSayWhy) {
    service.getMonthSignInfo([](const MonthSignInfo&) {});
    expectSent("37_275_0");
    reply("37_275_0", {{"agp", 4}});

    const struct {
        std::optional<int> result;
        const char* message;
    } cases[]{{-2, "已经签过了"}, {-3, "参数错误"}, {0, nullptr}, {std::nullopt, nullptr}};
    int key = 0;
    for (const auto& [result, message] : cases) {
        bool answered = false;
        service.signMonth([&](nxq::View) { answered = true; });
        key = nxq::View(takeSent().at(0).params)["ci"].integer().value();
        reply("37_275_1", result ? Value{{"r", *result}} : Value::object());
        EXPECT_TRUE(answered);
        const std::string shown = shownTexts();
        for (const std::string_view text : {"已经签过了", "参数错误"}) {
            // Both texts are looked for each time, so the wrong one is caught too. The null check
            // comes first, as a string_view cannot be compared with a null pointer.
            EXPECT_EQ(shown.find(text) != std::string::npos, message && text == message) << text;
        }
        modal::closeAll();
    }

    service.signMonthRepairePrize(nullptr);
    // The repair claim draws its key from the same count as the daily one. Its success raises agp
    // from 4, untouched by the four failed claims, to 5 and marks today as done.
    expectSent("37_275_4", {{"ci", key + 1}});
    grantAndAnswer("37_275_4", key + 1, {{"r", 1}});
    EXPECT_EQ(gainPopUps(), 1);
    EXPECT_EQ(service._getMonthSignInfo()->allGainPrize(), 5);
    EXPECT_TRUE(service._getMonthSignInfo()->todayGainPrize());
}

// Both loads go out at once, but there is one place for a waiting caller: the second replaces the
// first, which is never called, and is itself called once for two replies.
TEST_F(SignServiceTest, AMonthLoadIsNotQueuedSoTheLaterCallerTakesTheReply) {
    std::vector<std::string> answered;
    service.loadMonthSignInfo([&](const MonthSignInfo&) { answered.emplace_back("first"); });
    service.loadMonthSignInfo([&](const MonthSignInfo&) { answered.emplace_back("second"); });
    EXPECT_THAT(takeCommands(), ElementsAre("37_275_0", "37_275_0"));
    reply("37_275_0", {{"agp", 3}});
    reply("37_275_0", {{"agp", 3}});
    EXPECT_THAT(answered, ElementsAre("second"));
    EXPECT_EQ(service._getMonthSignInfo()->allGainPrize(), 3);

    dropConnection();
    EXPECT_EQ(service._getMonthSignInfo(), nullptr);
}

}  // namespace
}  // namespace sign
