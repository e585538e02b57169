/*
 * Plays the server for the gift bag service and its two dialog panels: a test makes a call, takes
 * the command it sent, feeds a reply and then reads the callback's values or the labels on screen.
 * Command 33_3 asks for the codes of a list of ids, 33_2 claims one bag and 21_0_A fetches the
 * state of the daily gift. The service is a singleton that remembers codes by id for the day and
 * the login, so which ids an earlier step has used decides whether a later one sends anything.
 * Code 10 means that the bag is already claimed.
 */
#include <ctime>

#include "engine/gfx/TextureCache.h"
#include "engine/text/Label.h"
#include "features/giftbag/GiftBagConfig.h"
#include "features/giftbag/GiftBagService.h"
#include "features/giftbag/view/NoVipPanel.h"
#include "features/giftbag/view/VipPanel.h"
#include "foundation/ghelper.h"
#include "foundation/util/descendants.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
using namespace giftbag;

namespace {

struct GiftBags : ServiceTest {
    GiftBagService& service = GiftBagService::getInstance();

    /// Waits for a check of these ids, and answers them with the codes.
    void answerCheck(std::vector<int> ids, std::vector<int> codes) {
        // The command has to be out before it is answered. Ids and codes are paired by position:
        // {94, 79} with {1, 10} gives 94 the code 1 and 79 the code 10.
        expectSent("33_3", {{"ids", ids}});
        reply("33_3", {{"ids", ids}, {"r", codes}});
    }

    // Meant for ids the service already knows, since nothing here replies to a command. The
    // callback writes to a local by reference, so it must have run before the return.
    ResultMap check(std::vector<int> ids) {
        ResultMap answer;
        service.checkBatchGiftBag(ids, [&answer](const ResultMap& codes) { answer = codes; });
        settle();
        return answer;
    }

    /// Moves the device clock to the local time.
    static void setLocalTime(int year, int month, int day, int hour) {
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so 31 January 2027 is stored as 127,
        // 0, 31.
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        // A negative value lets mktime work out whether daylight saving time applies on that date.
        local.tm_isdst = -1;
        auto& clock = engine::Clock::getInstance();
        clock.advance(std::chrono::system_clock::from_time_t(std::mktime(&local)) -
                      clock.wallTime());
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        util::forEachDescendant<engine::Label>(
            scene(), [&all](const engine::Label& label) { all.push_back(label.getString()); });
        return all;
    }

    static vip::VipInfo vipOfLevel(std::optional<int> level) {
        // Without a level the key "l" is left out altogether, which is a different record from one
        // with level 0.
        nxq::Value record{{"t", 1}};
        if (level) record["l"] = *level;
        return vip::VipInfo::parseInfo(record);
    }

    template <class Screen>
    static void open(const vip::VipInfo& info) {
        ghelper::openDialogPanel<Screen>({}, info);
        settlePictures();
    }

    // The name must belong to a node in the open scene, as the result of seek is dereferenced at
    // once. A node that is no widget makes the cast throw.
    static engine::Widget& button(std::string_view name) {
        return dynamic_cast<engine::Widget&>(*scene().seek(name));
    }
};

TEST_F(GiftBags, OnlyTheIdsThatAreNotKnownAreAsked) {
    // A check without a callback still fills the memory that the next call reads.
    service.checkBatchGiftBag({94, 79}, nullptr);
    answerCheck({94, 79}, {1, 10});
    EXPECT_THAT(check({79, 94}), ElementsAre(Pair(79, 10), Pair(94, 1)));
    EXPECT_THAT(takeCommands(), IsEmpty());

    // Of 94 and 58 only 58 is new, so the command carries 58 alone, while the callback gets the
    // new code and the remembered one together.
    ResultMap answer;
    service.checkBatchGiftBag({94, 58}, [&](const ResultMap& codes) { answer = codes; });
    // A short list of codes leaves the last ids without one.
    expectSent("33_3", {{"ids", {58}}});
    reply("33_3", {{"ids", {58, 55}}, {"r", {1}}});
    // Id 55 had no code to pair with and is left out. The map is ordered by id, so 58 comes before
    // 94.
    EXPECT_THAT(answer, ElementsAre(Pair(58, 1), Pair(94, 1)));
}

// The steps build on each other, because each finds what the former left in memory. The answer of
// 31 January at 9:00 still serves at 23:00, but one hour later, at midnight, the date is another
// and the id is asked again.
TEST_F(GiftBags, TheAnswersLastForTheLocalDateEvenAcrossTheMonthsEnd) {
    const struct {
        int month, day, hour;
        bool asksAgain;
    } steps[] = {
        {1, 31, 9, true},
        {1, 31, 23, false},
        {2, 1, 0, true},
        {2, 1, 20, false},
        // A later month with a smaller day of the month is another day too.
        {3, 1, 8, true},
    };
    for (const auto& [month, day, hour, asksAgain] : steps) {
        setLocalTime(2027, month, day, hour);
        service.checkBatchGiftBag({94}, nullptr);
        if (asksAgain) answerCheck({94}, {10});
        // In a step that asks, the command was already taken by answerCheck. In the others this
        // line is the proof that nothing was sent.
        EXPECT_THAT(takeCommands(), IsEmpty()) << month << "-" << day;
    }
}

TEST_F(GiftBags, AClaimedBagIsAnsweredWithoutTheServerOrAMessage) {
    std::vector<std::optional<int>> codes;
    const auto claim = [&](GainRequest request) {
        service.gainGiftBag(request,
                            [&](nxq::View reply) { codes.push_back(reply["res"].integer()); });
    };
    claim({.id = 55, .materialKey = 3, .choiceIndex = 0});
    expectSent("33_2", {{"id", 55}, {"ci", 3}, {"bi", 0}});
    reply("33_2", {{"res", 1}});

    // Key and choice differ from the first claim, yet id 55 alone decides: the callback gets a
    // reply with res 10 and no command goes out.
    claim({.id = 55, .materialKey = 4, .choiceIndex = 1});
    EXPECT_THAT(takeCommands(), IsEmpty());
    EXPECT_THAT(codes, ElementsAre(1, 10));
    // The successful claim also answers checks, although no 33_3 was ever sent for 55.
    EXPECT_THAT(check({55}), ElementsAre(Pair(55, 10)));
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(GiftBags, ARefusalShowsTheServicesMessageWhereItHasOne) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {10, {"已经领取过了"}}, {17, {"超过领取限制"}}, {18, {"宠物不在背包里"}}, {2, {}}};
    for (const auto& [code, messages] : cases) {
        // texts() reads the whole scene, so the message of the former case has to be gone before
        // the next one is judged.
        modal::closeAll();
        frame();
        // The same id is claimed in each round and the command goes out each time, so a refusal,
        // even with code 10, does not stop later claims from reaching the server.
        service.gainGiftBag({.id = 58, .materialKey = 1, .petId = 40, .showPetChange = true},
                            nullptr);
        expectSent("33_2", {{"id", 58}, {"ci", 1}, {"pi", 40}});
        reply("33_2", {{"res", code}});
        EXPECT_THAT(texts(), IsSupersetOf(messages)) << code;
        // Every list is a superset of an empty one, so the case without a message needs this check
        // of its own.
        if (messages.empty()) EXPECT_THAT(texts(), IsEmpty());
    }
}

TEST_F(GiftBags, OnlyAChangeThatCameShowsThePopUp) {
    // The change is asked for, but the reply has no "ao" record, so there is nothing to show.
    service.gainGiftBag({.id = 58, .materialKey = 1, .petId = 40, .showPetChange = true}, nullptr);
    takeSent();
    reply("33_2", {{"res", 1}});
    EXPECT_THAT(texts(), IsEmpty());

    modal::closeAll();
    // Another id is needed here: 58 has just been claimed and would be answered without a command.
    service.gainGiftBag({.id = 59, .materialKey = 2, .petId = 40, .showPetChange = true}, nullptr);
    takeSent();
    reply("33_2",
          {{"res", 1},
           {"ao",
            {{"n", "好梦考拉"}, {"lv", 20}, {"lvo", 18}, {"ge", 900}, {"ne", 100}, {"fr", 1144}}}});
    EXPECT_THAT(texts(), Contains("好梦考拉"));
}

TEST_F(GiftBags, TheWeekBagFollowsTheVipLevel) {
    const std::pair<std::optional<int>, std::optional<int>> cases[] = {
        {1, 53},           {5, 57},           {6, 98},
        {0, std::nullopt}, {7, std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& [level, id] : cases) {
        EXPECT_EQ(GiftBag::create(VipConfig::week, vipOfLevel(level)).getId(), id)
            << level.value_or(-1);
    }
    // The month bag does not depend on the level and has its id even when the record has none.
    EXPECT_EQ(GiftBag::create(VipConfig::month, vipOfLevel(std::nullopt)).getId(), 58);
}

TEST_F(GiftBags, TheStartUpCheckCountsTheClaimedBagsAfresh) {
    std::optional<bool> claimable;
    const auto answer = [&](bool value) { claimable = value; };

    NoVipPanel::checkResult(answer, vipOfLevel(0));
    answerCheck({94, 79}, {10, 10});
    EXPECT_EQ(claimable, false);
    EXPECT_TRUE(NoVipPanel::isAllGain());

    const struct {
        int level;
        std::vector<int> ids;
        /// Times the daily gift was taken: 0 leaves it to take.
        int dailyTaken;
        bool claimable, allGained;
    } cases[] = {
        // A level without a week bag leaves it out, and counts it as claimed.
        {7, {58}, 1, false, true},
        {2, {54, 58}, 0, true, false},
        {2, {54, 58}, 1, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.level << " " << each.dailyTaken);
        // A new login forgets the codes. Without it the ids of the former round would be known and
        // the expected 33_3 would not be sent.
        dropConnection();
        logIn();
        // Clears the former round's answer, so that the check below cannot mistake it for an early
        // one.
        claimable.reset();
        VipPanel::checkResult(answer, vipOfLevel(each.level));
        answerCheck(each.ids, std::vector<int>(each.ids.size(), 10));
        EXPECT_EQ(claimable, std::nullopt) << "no answer before the daily gift";
        expectSent("21_0_A");
        // With level 2 and both bags claimed, the daily gift decides: g 0 makes the result
        // claimable and not all gained, g 1 the reverse.
        reply("21_0_A", {{"l", {{{"k", 2}, {"v", 1}, {"g", each.dailyTaken}}}}});
        EXPECT_EQ(claimable, each.claimable);
        EXPECT_EQ(VipPanel::isAllGain(), each.allGained);
    }
}

TEST_F(GiftBags, TheDailyGiftCanBeTakenOnlyWhenItsStateSaysSo) {
    const std::pair<nxq::Value, bool> cases[] = {
        {{{"k", 2}, {"v", 1}, {"g", 0}}, true},
        {{{"k", 2}, {"v", 0}, {"g", 0}}, false},
        {{{"k", 2}, {"v", 1}, {"g", 1}}, false},
        // No state at all.
        {{{"k", 3}, {"v", 1}, {"g", 0}}, false},
    };
    for (const auto& [entry, enabled] : cases) {
        SCOPED_TRACE(entry.dump());
        open<VipPanel>(vipOfLevel(3));
        // Opening the panel sends both questions, and the replies below follow in the same order.
        EXPECT_THAT(takeCommands(), ElementsAre("33_3", "21_0_A"));
        reply("33_3", {{"ids", {55, 58}}, {"r", {1, 1}}});
        reply("21_0_A", {{"l", {entry}}});
        EXPECT_EQ(button("day").isEnabled(), enabled);
        EXPECT_TRUE(button("week").isEnabled());

        // Closing the panel and logging in again makes the next round start without remembered
        // codes, so that opening sends both commands anew.
        modal::closeAll();
        dropConnection();
        logIn();
    }
}

TEST_F(GiftBags, TheScreenOfNoVipTellsOfARefusalThatTheCacheAnswers) {
    open<NoVipPanel>(vipOfLevel(0));
    answerCheck({94, 79}, {1, 1});
    // Claimed elsewhere since the screen asked.
    service.gainGiftBag({.id = 94, .materialKey = 1}, nullptr);
    // Takes the direct claim off the list, so that the check after the tap sees only what the tap
    // sent.
    takeSent();
    reply("33_2", {{"res", 1}});

    tap(button("day"));
    EXPECT_THAT(takeCommands(), IsEmpty());
    // The panel still holds code 1 from its own check, but the service answers 10. The text shown
    // is the panel's own, with the code at its end, in place of the service's message.
    EXPECT_THAT(texts(), Contains("NoVipPanel:getGiftBag10"));
    EXPECT_THAT(texts(), Not(Contains("已经领取过了")));
    EXPECT_EQ(modal::loadingCount(), 0);
}

}  // namespace
