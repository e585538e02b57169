/*
 * Checks the survey from its flag file to its screens: whether the user has joined, which answers
 * are kept, and when they are sent and rewarded. Answers gather in the service, which outlives the
 * dialogs, and go out joined in one finish command. Until a finish succeeds they stay due and the
 * next start sends them again; after a success the joined question needs no server.
 */
#include <fmt/format.h>

#include "engine/gfx/TextureCache.h"
#include "engine/text/Label.h"
#include "features/material/AmountUpdateService.h"
#include "features/survey/SurveyManager.h"
#include "foundation/dialog/modal.h"
#include "foundation/util/file.h"
#include "tests/features/survey/OfferTest.h"

using namespace survey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int QUESTIONS = SurveyConfig::questions.size();

struct Survey : OfferTest {
    Survey()
        : OfferTest({.fileName = SurveyService::FLAG_FILE,
                     .offerId = SurveyConfig::surveyId,
                     .hasJoined =
                         [](Callback<bool> callback) {
                             SurveyService::getInstance().hasJoined(std::move(callback));
                         },
                     .query = "90_199_0",
                     .queryParams = nxq::Value::object()}) {}

    /// The key of the one finish sent since the last take.
    int takeFinish(std::string_view answers) {
        const auto sent = takeSent();
        EXPECT_EQ(sent.size(), 1U);
        // A missing finish is reported above; returning here keeps the index below within bounds.
        if (sent.empty()) return 0;
        EXPECT_EQ(sent[0].command, "90_199_1");
        const nxq::View params(sent[0].params);
        EXPECT_EQ(params["si"].integer(), 1);
        EXPECT_EQ(params["p"].text(), answers);
        return params["ci"].integer().value_or(0);
    }

    void answerUpTo(int questions) {
        // Begins at the current step, so answers already given stay and the call adds just what is
        // lacking.
        for (int i = service.getStep(); i < questions; ++i) service.answer({1});
    }

    std::shared_ptr<SurveyManager> startSurvey() {
        auto manager = std::make_shared<SurveyManager>([this](nxq::View) { ++finishReplies; });
        // The tests drop the returned pointer at once and go on tapping, so the survey must not
        // depend on its caller to keep the manager alive.
        manager->start();
        settlePictures();
        return manager;
    }

    std::string question() const {
        return dynamic_cast<engine::Label&>(*scene().seek("q")).getString();
    }

    SurveyService& service = SurveyService::getInstance();
    int finishReplies = 0;
};

TEST_F(Survey, TheFlagFileCountsOnlyItsLastWholeRecordOfTheUserAndTheSurvey) {
    expectTheFlagFileCases();
}

TEST_F(Survey, TheFirstReplyAnswersEveryCallerAndHoldsForItsUserForTheRun) {
    ask();
    ask();
    EXPECT_THAT(takeCommands(), ElementsAre("90_199_0", "90_199_0"));
    reply("90_199_0", {{"hs", true}});
    // The first reply has already answered both callers, so this false must neither call them
    // again nor change the kept true.
    reply("90_199_0", {{"hs", false}});
    EXPECT_THAT(heard, ElementsAre(true, true));

    logIn();
    EXPECT_EQ(ask(), true) << "on a new connection";
    EXPECT_THAT(takeSent(), IsEmpty());

    logIn("10002");
    EXPECT_EQ(ask(), std::nullopt);
    expectSent("90_199_0");
    // A reply without hs counts as not joined.
    reply("90_199_0");
    EXPECT_EQ(ask(), false);

    logIn();
    EXPECT_EQ(ask(), std::nullopt) << "the answer kept is the other user's";
    expectSent("90_199_0");
}

TEST_F(Survey, AnotherUserStartsWithoutTheAnswersOfTheFormerOne) {
    service.answer({2});
    service.answer({1});
    EXPECT_EQ(service.getStep(), 2);

    logIn("10002");
    EXPECT_EQ(service.getStep(), 0);
    service.answer({1});
    EXPECT_EQ(service.getStep(), 1);
}

TEST_F(Survey, ASuccessfulFinishWritesOneRecordAndARefusalNothing) {
    // The record of another user shows that a refusal leaves the file alone, while a success
    // replaces its content instead of adding to it.
    ASSERT_TRUE(util::file::savef(SurveyService::FLAG_FILE, record("10002", true)));
    service.answer({2});
    service.answer({1});
    service.answer({3, 1});
    std::vector<std::optional<int>> results;
    const auto finish = [&] {
        service.finish([&](nxq::View reply) { results.push_back(reply["r"].integer()); });
    };

    finish();
    const int refused = takeFinish("2#1#3,1");
    reply("90_199_1", {{"r", 0}});
    EXPECT_EQ(flagFile(), record("10002", true).getBytes());

    finish();
    EXPECT_NE(takeFinish("2#1#3,1"), refused) << "each finish has a key of its own";
    reply("90_199_1", {{"r", 1}});
    EXPECT_THAT(results, ElementsAre(0, 1));
    // Two bytes of length, five of name, one of survey id and one of flag make 9. The size is
    // given because the text begins with a zero byte, and the literal is split so that the hex
    // escapes do not take in the digits after them.
    EXPECT_EQ(flagFile(), std::string("\0\x05"
                                      "10001\x01"
                                      "1",
                                      9));
    EXPECT_EQ(ask(), true);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(Survey, AFlagFileThatCannotBeWrittenStillLetsTheRewardAndTheCallbackFollow) {
    material::AmountUpdateService::getInstance().init();
    // A directory under the file's name makes the write fail.
    std::filesystem::create_directory(writable() / SurveyService::FLAG_FILE);
    int replies = 0;
    service.finish([&](nxq::View) { ++replies; });
    const int key = takeFinish("");
    reply("3_0", {{"t", 8}, {"c", key}, {"l", {{{"i", 2}, {"n", 50}}}}});
    reply("90_199_1", {{"r", 1}});

    EXPECT_EQ(replies, 1);
    EXPECT_NE(scene().seek("material_container"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("survey.bin")));
}

TEST_F(Survey, ATapGoesOnAtTheFirstOpenQuestion) {
    startSurvey();
    EXPECT_NE(scene().seek("start"), nullptr);
    tap(*scene().seek("start"));
    EXPECT_EQ(question(), "你是男生还是女生？(1/11)");
    tap(*scene().seek("s2"));
    tap(*scene().seek("s1"));
    EXPECT_EQ(question(), "你是怎么知道洛珀手机版的？(3/11)");
    modal::closeAll();

    // Two answers were kept when the dialogs closed, so this adds the third, and the survey opens
    // at question 4 without its start screen.
    answerUpTo(3);
    startSurvey();
    EXPECT_EQ(question(), "你用什么设备玩手机版？(4/11)");
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(Survey, TicksCountInTheirOrderAndTheLastAnswerSendsAllBeforeTheEndScreen) {
    answerUpTo(QUESTIONS - 1);
    startSurvey();
    EXPECT_EQ(question(), "你希望手机版以后加入什么？(11/11)");
    // Box 2 is ticked, then 5; the third tap clears 2 and the fourth ticks it anew behind 5, hence
    // "5,2" at the end.
    for (const auto* box : {"s2", "s5", "s2", "s2"}) tap(*scene().seek(box));
    tap(*scene().seek("ok"));

    takeFinish("1#1#1#1#1#1#1#1#1#1#5,2");
    EXPECT_NE(scene().seek("ok"), nullptr) << "the end screen";
    EXPECT_EQ(scene().seek("q"), nullptr);
}

TEST_F(Survey, AllAnswersWithoutASuccessfulFinishAreSentAgainAtTheNextTap) {
    answerUpTo(QUESTIONS);
    const std::string answers = "1#1#1#1#1#1#1#1#1#1#1";
    startSurvey();
    // With every question answered, starting is enough to send the finish.
    const int first = takeFinish(answers);
    tap(*scene().seek("ok"));
    EXPECT_NE(scene().seek("ok"), nullptr) << "touches wait while the finish is under way";
    reply("90_199_1", {{"r", 0}});
    EXPECT_EQ(finishReplies, 1);
    modal::closeAll();

    startSurvey();
    EXPECT_NE(takeFinish(answers), first);
    // The lost reply does not run the callback: of the three finishes, the refused and the
    // successful one make up the 2 at the end.
    dropConnection();
    EXPECT_TRUE(service.isFinishDue()) << "after a lost reply";

    logIn();
    startSurvey();
    takeFinish(answers);
    reply("90_199_1", {{"r", 1}});
    startSurvey();
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(finishReplies, 2);
}

}  // namespace
