/*
 * Checks the sign-in screens from tap to server and back: a test puts a screen in the scene, taps
 * its nodes, compares the command that goes out and feeds the reply itself. SignScreens mounts a
 * day or month panel alone in a container, while SignStart runs the whole activity, which picks
 * the tab by the states it fetched. States stay cached until the connection is dropped. Success is
 * seen in stamps, labels and buttons, and in the SIGN event.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/view/CommonGainContainer.h"
#include "features/sign/MonthDays.h"
#include "features/sign/SignActivity.h"
#include "features/sign/view/DayPanel.h"
#include "features/sign/view/MonthPanel.h"
#include "foundation/dialog/modal.h"
#include "foundation/util/descendants.h"
#include "shell/scene/SceneManager.h"
#include "tests/support/ServiceTest.h"

namespace sign {
namespace {

using nxq::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Key = SignEvent::Key;

/// Whoever's frame it is.
std::string frameOf(const engine::Node* stamp) {
    if (!stamp) return "";
    auto& frames = engine::SpriteFrameCache::getInstance();
    for (const int look : {1, 2, 3, 4, 5}) {
        const std::string name = fmt::format("activity/sign/signed{}.png", look);
        if (dynamic_cast<const engine::Sprite&>(*stamp).getSpriteFrame() == frames.getImage(name))
            return name;
    }
    return "another";
}

// Mounts single panels in a container of fixed size and records the SIGN events. The open helpers
// answer the queries at once, the add helpers leave that to tests about late replies or early
// taps.
class SignScreens : public ServiceTest {
protected:
    SignScreens() {
        _container->setContentSize({912, 456});
        _container->setPosition({184, 74});
        scene().addChild(_container);
    }

    /// Its state is asked, not answered.
    DayPanel& addDay() {
        auto& panel = _container->add<DayPanel>(*_container);
        expectSent("1007_1", {{"ai", 0}, {"cai", 181}});
        return panel;
    }

    DayPanel& openDay(const Value& week) {
        DayPanel& panel = addDay();
        reply("1007_1", week);
        return panel;
    }

    /// Its state and the player's shards are asked, not answered.
    MonthPanel& addMonth(std::optional<vip::VipInfo> vip = std::nullopt) {
        MonthPanel& panel = addMonthFromCache(std::move(vip));
        EXPECT_THAT(takeCommands(), ElementsAre("37_275_0", "3_101"));
        return panel;
    }

    /// Asks what is not cached.
    MonthPanel& addMonthFromCache(std::optional<vip::VipInfo> vip = std::nullopt) {
        return _container->add<MonthPanel>(*_container, std::move(vip));
    }

    void answerMonth(const Value& month, int shards = 0) {
        reply("37_275_0", month);
        Value holdings = Value::array();
        if (shards > 0) holdings.push_back({{"i", 759}, {"n", shards}});
        reply("3_101", {{"data", holdings}});
    }

    MonthPanel& openMonth(const Value& month, int shards = 0,
                          std::optional<vip::VipInfo> vip = std::nullopt) {
        MonthPanel& panel = addMonth(std::move(vip));
        answerMonth(month, shards);
        return panel;
    }

    /// And frees it at the frame's end.
    void closeTab() {
        _container->removeAllChildren();
        frame();
    }

    /// So that the states are asked again.
    void reopen() {
        // Dropping the connection clears the cached states. The tab goes first so that no open
        // panel takes part in the loss.
        closeTab();
        dropConnection();
        logIn();
    }

    /// The frames of the stamped slots, from slot 1.
    std::vector<std::string> weekStamps() const {
        // Slots without a stamp are skipped, so the size is the number of stamped slots, and an
        // index is the slot minus 1 as long as the stamps have no gap.
        std::vector<std::string> stamps;
        for (int slot = 1; slot <= DayPanel::SLOTS; ++slot) {
            const engine::Node& box = node(fmt::format("sign{}", slot));
            if (const auto* stamp = box.getChildByName("stamp")) stamps.push_back(frameOf(stamp));
        }
        return stamps;
    }

    static std::string stampOf(const MonthPanel& panel, int day) {
        return frameOf(panel.getItemNode(day)->getChildByName("stamp"));
    }

    engine::Node& node(std::string_view name) const { return *_container->seek(name); }
    /// Of the tab itself, not of a day in the grid.
    std::string text(std::string_view name) const {
        return node("main").child<engine::Label>(name).getString();
    }
    bool signEnabled() const { return dynamic_cast<engine::Widget&>(node("sign")).isEnabled(); }

    std::vector<Key> heard;

private:
    engine::NodePtr _container = engine::create<engine::Node>();
    engine::Subscription _listener =
        bus().addEventListener(SignEvent::SIGN, [this](const SignEvent& event) {
            heard.push_back(event.isDaySigned() ? Key::daySigned : Key::monthSigned);
        });
};

// Of "3,5" the first number is this week's count, hence three stamps; the success adds one to it
// and stamps slot 4. The looks differ by slot.
TEST_F(SignScreens, TheWeekStampsItsSlotsAndTheNextOneOnceTheSignInSucceeds) {
    openDay({{"hs", "0"}, {"sd", "3,5"}});
    EXPECT_THAT(weekStamps(), ElementsAre("activity/sign/signed1.png", "activity/sign/signed3.png",
                                          "activity/sign/signed3.png"));
    EXPECT_TRUE(signEnabled());

    tap(node("sign"));
    // The sign-in shares its command with the query and differs by ai 1 and the claim key ci,
    // which starts at 1.
    expectSent("1007_1", {{"ai", 1}, {"cai", 181}, {"ci", 1}});
    tap(node("sign"));
    EXPECT_THAT(takeSent(), IsEmpty()) << "one sign-in at a time";
    reply("1007_1", {{"r", 1}});

    EXPECT_EQ(weekStamps().size(), 4U);
    EXPECT_EQ(weekStamps().back(), "activity/sign/signed4.png");
    EXPECT_FALSE(signEnabled());
    EXPECT_THAT(heard, ElementsAre(Key::daySigned));
}

// A count of 9 is cut to the seven slots, and a success that makes it 10 adds no stamp but is
// still announced.
TEST_F(SignScreens, ASignedDayOrAFullWeekStampsNoSlotBeyondTheSeventh) {
    openDay({{"hs", "1"}, {"sd", "2,0"}});
    EXPECT_FALSE(signEnabled());
    reopen();

    openDay({{"hs", "0"}, {"sd", "9,0"}});
    EXPECT_EQ(weekStamps().size(), 7U);
    tap(node("sign"));
    takeSent();
    reply("1007_1", {{"r", 1}});
    EXPECT_EQ(weekStamps().size(), 7U);
    EXPECT_EQ(weekStamps()[4], "activity/sign/signed2.png");
    EXPECT_THAT(heard, ElementsAre(Key::daySigned));
}

TEST_F(SignScreens, ARefusedOrLostSignInLeavesTheWeekAsItWasAndMayBeTriedAgain) {
    openDay({{"hs", "0"}, {"sd", "1,0"}});
    tap(node("sign"));
    takeSent();
    reply("1007_1", {{"r", 0}});
    EXPECT_EQ(weekStamps().size(), 1U);
    EXPECT_TRUE(signEnabled());

    tap(node("sign"));
    takeSent();
    dropConnection();
    // With the connection gone this tap asks for a new login instead of sending; if the lost claim
    // still counted as under way, nothing would happen.
    tap(node("sign"));
    EXPECT_EQ(relogins, 1) << "the lost one no longer blocks the button";
    failRelogin();
    modal::closeAll();
    logIn();
    tap(node("sign"));
    // Key 4 at the fourth tap: the refused, the lost and the unconnected one each used up a key,
    // and a login does not restart the count.
    expectSent("1007_1", {{"ai", 1}, {"cai", 181}, {"ci", 4}});
    EXPECT_THAT(heard, IsEmpty());
}

// Closes each tab twice, once with its query open and once with its claim open. A reply must not
// touch the freed panel, while the event has to come from something that outlives it.
TEST_F(SignScreens, RepliesAfterTheTabHasGoneTouchNothingButASuccessStillReachesTheActivity) {
    addDay();
    closeTab();
    reply("1007_1", {{"hs", "0"}, {"sd", "1,0"}});
    addMonth();
    closeTab();
    answerMonth({{"agp", 3}}, 5);
    EXPECT_THAT(takeErrors(), IsEmpty());
    reopen();

    openDay({{"hs", "0"}, {"sd", "1,0"}});
    tap(node("sign"));
    takeSent();
    closeTab();
    reply("1007_1", {{"r", 1}});
    EXPECT_THAT(heard, ElementsAre(Key::daySigned));

    openMonth({{"agp", 3}});
    tap(node("sign"));
    closeTab();
    reply("37_275_1", {{"r", 1}});
    EXPECT_THAT(heard, ElementsAre(Key::daySigned, Key::monthSigned));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(SignScreens, AFreshMonthStartsAtTheTopWithoutStamps) {
    const MonthPanel& panel = openMonth({{"agp", 0}});
    EXPECT_EQ(text("dnum"), "签到0天");
    EXPECT_EQ(text("num"), "X0");
    EXPECT_TRUE(signEnabled());
    int stamps = 0;
    util::forEachDescendant(node("container"),
                            [&](const engine::Node& each) { stamps += each.getName() == "stamp"; });
    EXPECT_EQ(stamps, 0);
    const auto& grid = dynamic_cast<engine::TableView&>(*node("container").getChildren().at(0));
    EXPECT_EQ(grid.getContentOffset().y, -grid.getOverflow());
    EXPECT_EQ(stampOf(panel, 1), "");
}

// Days 1 to 11 are claimed, so day 12 is the next and has no stamp. The looks go by day: 1 and 4
// have their own, the rest up to 11 share signed3.
TEST_F(SignScreens, ClaimedDaysAreStampedAndTheGridShowsTheNextDay) {
    const MonthPanel& panel = openMonth({{"agp", 11}, {"tgp", true}}, 18);
    EXPECT_EQ(text("dnum"), "签到11天");
    EXPECT_EQ(text("num"), "X18");
    EXPECT_FALSE(signEnabled());
    for (int day = 1; day <= 12; ++day) {
        const char* expected = day == 1    ? "activity/sign/signed1.png"
                               : day == 4  ? "activity/sign/signed4.png"
                               : day == 12 ? ""
                                           : "activity/sign/signed3.png";
        EXPECT_EQ(stampOf(panel, day), expected) << "day " << day;
    }
    auto& frames = engine::SpriteFrameCache::getInstance();
    for (const auto& [day, plate] : {std::pair{1, "01"}, {4, "04"}, {25, "03"}, {28, "05"}}) {
        const engine::NodePtr item = panel.getItemNode(day);
        EXPECT_EQ(dynamic_cast<engine::Sprite&>(*item->seek("item")).getSpriteFrame(),
                  frames.getImage(fmt::format("activity/sign/dikuang_{}.png", plate)));
    }
    reopen();

    openMonth({{"agp", 24}});
    const auto& grid = dynamic_cast<engine::TableView&>(*node("container").getChildren().at(0));
    const float range = grid.getOverflow();
    // After 24 claims the grid aims at day 25, five whole steps of five days. With a range of 700
    // that is 500 - 700 = -200.
    EXPECT_FLOAT_EQ(grid.getContentOffset().y, 5.0F / 7 * range - range);
}

// Day 16 brings 11 here, so 18 becomes 29 without a new reply about the shards: the amount is
// added on this side.
TEST_F(SignScreens, ClaimingTheSixteenthDayAddsItsAmountAndTellsOfTheFreePet) {
    auto vip = vip::VipInfo::parseInfo(Value{{"t", 1}, {"l", 3}});
    const MonthPanel& panel = openMonth({{"agp", 15}}, 18, vip);
    tap(node("sign"));
    expectSent("37_275_1", {{"ci", 1}});
    reply("37_275_1", {{"r", 1}});

    EXPECT_EQ(text("num"), "X29");
    EXPECT_EQ(text("dnum"), "签到16天");
    EXPECT_FALSE(signEnabled());
    EXPECT_EQ(stampOf(panel, 16), "activity/sign/signed3.png");
    EXPECT_EQ(stampOf(panel, 17), "");
    EXPECT_EQ(modal::loadingCount(), 0);
    std::string texts;
    util::forEachDescendant<engine::Label>(
        scene(), [&](const engine::Label& label) { texts += label.getString(); });
    EXPECT_THAT(texts, HasSubstr("你已经获得了zuz免费神属机会，赶快到电脑游戏端领取哦！"));
    EXPECT_THAT(heard, ElementsAre(Key::monthSigned));
}

// The early tap sends nothing and uses no key, as the first real claim has ci 1. A second claim
// could take the first one's reply, so it has to wait; a lost connection ends the wait and the
// next one goes out with ci 2.
TEST_F(SignScreens, TheMonthTakesOneClaimAtATimeAndOnlyOnceItsStateHasCome) {
    addMonth();
    tap(node("sign"));
    EXPECT_THAT(takeSent(), IsEmpty()) << "no day to claim yet";
    answerMonth({{"agp", 5}});

    tap(node("sign"));
    expectSent("37_275_1", {{"ci", 1}});
    tap(node("sign"));
    EXPECT_THAT(takeSent(), IsEmpty()) << "the first claim's reward would go astray";
    dropConnection();
    logIn();
    tap(node("sign"));
    expectSent("37_275_1", {{"ci", 2}});
    reply("37_275_1", {{"r", -2}});
    EXPECT_TRUE(signEnabled());
    EXPECT_EQ(text("dnum"), "签到5天");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SignScreens, AClaimStillUnderWayWhenTheTabIsReopenedBlocksTheNewTab) {
    material::AmountUpdateService::getInstance().init();
    openMonth({{"agp", 5}}, 18);
    tap(node("sign"));
    // The key is read from the claim itself, since the grant below has to carry the same one in c.
    const int key = nxq::View(takeSent().at(0).params)["ci"].integer().value();
    closeTab();

    addMonthFromCache();
    takeSent();
    EXPECT_TRUE(signEnabled()) << "the cache has not heard of the claim yet";
    // The block has to sit outside the panel: this one is new and made no claim, yet its tap sends
    // nothing.
    tap(node("sign"));
    EXPECT_THAT(takeSent(), IsEmpty()) << "a second claim would take the first one's reply";

    reply("3_0", {{"t", 8}, {"c", key}, {"l", Value::array({{{"i", 759}, {"n", 2}}})}});
    reply("37_275_1", {{"r", 1}});
    int gainPopUps = 0;
    util::forEachDescendant<material::CommonGainContainer>(scene(), [&](auto&) { ++gainPopUps; });
    EXPECT_EQ(gainPopUps, 1) << "under the first claim's key";
    EXPECT_THAT(heard, ElementsAre(Key::monthSigned));
    closeTab();
    // The tab that claimed was gone at the reply, so day 6 can show as stamped only if the success
    // went into the cache.
    const MonthPanel& panel = addMonthFromCache();
    EXPECT_EQ(stampOf(panel, 6), "activity/sign/signed3.png");
    EXPECT_FALSE(signEnabled());
}

TEST_F(SignScreens, EverySpecialDayShowsTheAmountAndTheVipExtraThatItsClaimCounts) {
    // Each amount stands in two places, the table that the claim counts from and the text in the
    // day's layout; this fails when one changes without the other.
    for (const SpecialDay& day : SPECIAL_DAYS) {
        SCOPED_TRACE(day.layout);
        std::vector<std::string> texts;
        util::forEachDescendant<engine::Label>(
            *engine::Layout::require(day.layout),
            [&](const engine::Label& label) { texts.push_back(label.getString()); });
        EXPECT_THAT(texts, testing::Contains(fmt::format("X{}", day.amount)));
        // Counting the tags also catches a layout with a VIP text for a day without a level, or
        // with two of them.
        const auto vipTags = std::ranges::count_if(
            texts, [](const std::string& text) { return text.starts_with("VIP"); });
        if (day.vipLevel) {
            EXPECT_THAT(texts, testing::Contains(fmt::format("VIP{}+{}", *day.vipLevel,
                                                             day.vipExtra.value_or(0))));
        }
        EXPECT_EQ(vipTags, day.vipLevel ? 1 : 0);
    }
}

// The 29th claim counts as a day and is announced, but getNum gives 0 beyond day 28, so X18 stays.
TEST_F(SignScreens, AClaimBeyondTheTwentyEighthDayAddsNothing) {
    const MonthPanel& panel = openMonth({{"agp", 28}}, 18);
    tap(node("sign"));
    takeSent();
    reply("37_275_1", {{"r", 1}});
    EXPECT_EQ(text("num"), "X18");
    EXPECT_EQ(text("dnum"), "签到29天");
    EXPECT_EQ(stampOf(panel, 28), "activity/sign/signed5.png");
    EXPECT_THAT(heard, ElementsAre(Key::monthSigned));
}

// Runs the activity from its start on a base scene. The managers it uses are singletons that
// outlast a test, so the destructor has to put away dialogs, activity and managers.
class SignStart : public ServiceTest {
protected:
    SignStart() { SceneManager::getInstance().startBaseScene(); }

    ~SignStart() override {
        modal::closeAll();
        if (activity) activity->destory();
        SceneManager::getInstance().destory();
        BaseNodeManager::getInstance().destory();
    }

    /// Creates and starts the activity on these states; a screen that opens gets a VIP record.
    void start(const Value& week, const Value& month, const Value& vip = {{"t", 0}}) {
        activity = AbstractActivity::create<SignActivity>({"signActivity", "qiandao"});
        activity->onStart();
        expectSent("1007_1", {{"ai", 0}, {"cai", 181}});
        reply("1007_1", week);
        // The month is asked after the week's reply, so the two cannot be answered the other way
        // round.
        expectSent("37_275_0");
        reply("37_275_0", month);
        answerVip(vip);
    }

    /// Once the screen's pictures are in.
    void answerVip(const Value& vip = {{"t", 0}}) {
        settlePictures();
        // Just the VIP record is answered and the rest of the batch is dropped. The shard query
        // 3_101 follows that reply, so it stays for the test to take.
        for (const auto& request : takeSent()) {
            if (request.command == "21_1") reply("21_1", {{"info", vip}});
        }
    }

    static bool hasPrompt() { return BaseNodeManager::getIcon("qiandao")->getPromptSprite(); }

    /// "day", "month", or empty without a screen.
    static std::string openTab() {
        const engine::Node* main = scene().seek("main");
        if (!main || !main->getChildByName("day")) return "";
        for (const char* tab : {"day", "month"}) {
            // The chosen tab is the one that is not bright; "?" tells of a screen where both are.
            if (!main->child<engine::Widget>(tab).isBright()) return tab;
        }
        return "?";
    }

    ActivityPtr activity;
};

// The record passes from the activity to the month tab, which would otherwise count 8 for day 12.
// The shard list is empty, so the label shows the claim alone: 0 + 8 + 1.
TEST_F(SignStart, TheMonthTabCountsTheExtrasOfTheVipRecordThatTheStartFetched) {
    start({{"hs", "1"}, {"sd", "2,0"}}, {{"agp", 11}, {"tgp", false}}, {{"t", 1}, {"l", 3}});
    ASSERT_EQ(openTab(), "month");
    EXPECT_THAT(takeCommands(), ElementsAre("3_101")) << "the record is asked once";
    reply("3_101", {{"data", Value::array()}});

    MonthPanel* tab = nullptr;
    util::forEachDescendant<MonthPanel>(scene(), [&](MonthPanel& each) { tab = &each; });
    ASSERT_TRUE(tab);
    tap(*tab->seek("sign"));
    expectSent("37_275_1", {{"ci", 1}});
    reply("37_275_1", {{"r", 1}});
    EXPECT_EQ(tab->seek("main")->child<engine::Label>("num").getString(), "X9")
        << "day 12 gives 8, and 1 more from VIP level 3";
}

// Here week is the text of hs, and month is tgp, true once today's claim is made. An unsigned week
// goes first; the month tab is chosen when the week is signed and the month still open. With both
// done neither prompt nor screen comes, and a tap opens the day tab.
TEST_F(SignStart, OpensTheScreenByItselfWhileASignInIsOpen) {
    const struct {
        const char* week;
        bool month;
        bool prompt;
        const char* tab;
    } cases[]{{"1", true, false, ""},
              {"1", false, true, "month"},
              {"0", true, true, "day"},
              {"0", false, true, "day"}};
    for (const auto& [week, month, prompt, tab] : cases) {
        SCOPED_TRACE(std::string(week) + (month ? " and the month" : ""));
        start({{"hs", week}, {"sd", "2,0"}}, {{"agp", 3}, {"tgp", month}});
        EXPECT_EQ(hasPrompt(), prompt);
        EXPECT_EQ(openTab(), tab);
        EXPECT_EQ(modal::loadingCount(), 0);
        if (!prompt) {
            activity->start();
            answerVip();
            EXPECT_EQ(openTab(), "day") << "at a tap";
        }

        // Each pass starts from nothing: the dropped connection empties the caches, without which
        // the two queries that start expects would not go out.
        modal::closeAll();
        activity->destory();
        takeSent();
        dropConnection();
        logIn();
    }
}

TEST_F(SignStart, ThePromptGoesOnceBothAreDoneAndTheTabStaysAsTheStartChoseIt) {
    start({{"hs", "1"}, {"sd", "2,0"}}, {{"agp", 3}, {"tgp", false}});
    modal::closeAll();
    // The week was signed from the start and the month is still open, so this event cannot clear
    // the prompt.
    bus().dispatchEvent(SignEvent(SignEvent::SIGN, SignEvent::Key::daySigned));
    EXPECT_TRUE(hasPrompt());
    bus().dispatchEvent(SignEvent(SignEvent::SIGN, SignEvent::Key::monthSigned));
    EXPECT_FALSE(hasPrompt());
    EXPECT_FALSE(bus().hasEventListener(SignEvent::SIGN));

    activity->start();
    answerVip();
    // Still the tab chosen at the start, though both are done by now; an activity that starts with
    // both done opens "day".
    EXPECT_EQ(openTab(), "month");
}

}  // namespace
}  // namespace sign
