/*
 * Checks that a caller hears of its request's fate, answered or dropped, through lost connections,
 * kick-outs, silence and bad replies. The fixture's caller notes the outcome as a short mark in
 * heard, and askInEveryWay sends through the three routes under test: plain requests, a cached
 * load and the activity client. Replies are fed in by hand, and pushFor lets time pass without
 * silence, so that a test can time the limit on a held screen alone.
 */
#include "connection/ConfigurableActivityClient.h"
#include "connection/cache/CachedLoad.h"
#include "connection/message/request.h"
#include "foundation/dialog/modal.h"
#include "tests/support/ServiceTest.h"

using namespace testing;

namespace {

struct PetClient : message::Client<Extension::VRKExtension> {
    static void ask(Reply reply) { request("2_1", {}, std::move(reply)); }
    static void askInOrder(Reply reply) { requestInOrder("2_1", {}, std::move(reply)); }
    static void load(Reply reply) { request("2_2", {}, std::move(reply)); }
    static void askWith(nxq::Value params, Reply reply) {
        request("2_1", std::move(params), std::move(reply));
    }
};

// Throws when the reply says so, which lets a test make a handler fail, and gives an empty
// optional when n is not an integer.
std::optional<int> parseNumber(nxq::View reply) {
    if (reply["throw"].present()) throw std::runtime_error("bad reply");
    return reply["n"].integer();
}

struct Requests : ServiceTest {
    /// Notes "a1" when answered with 1, and "a-" when dropped.
    Callback<const int&> caller(const std::string& name) {
        return orElse([this, name](int n) { heard.push_back(name + std::to_string(n)); },
                      [this, name] { heard.push_back(name + "-"); });
    }

    Reply replyTo(const std::string& name) {
        return [to = caller(name)](nxq::View reply) { to(*parseNumber(reply)); };
    }

    static void askActivity(Reply reply, nxq::Value params) {
        ConfigurableActivityClient::getInstance().sendMessage(std::move(reply), std::move(params));
    }

    void askInEveryWay() {
        PetClient::ask(replyTo("a"));
        data.get(caller("b"));
        askActivity(replyTo("c"), {{"cai", 180}});
        askActivity(replyTo("d"), {{"cai", 181}});
    }

    void answerAll(int n) {
        // 1007_1 comes twice because activities go one at a time: the second is sent once the
        // first is answered.
        for (const char* command : {"2_1", "2_2", "1007_1", "1007_1"}) reply(command, {{"n", n}});
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// A second at a time, each with a push, so that the connection never falls silent.
    void pushFor(int seconds) {
        for (int second = 0; second < seconds; ++second) wait(1s), reply("3_0");
    }

    std::vector<std::string> heard;
    CachedLoad<int> data{PetClient::load, parseNumber};
};

// Asking again drops a. Both requests are sent, the first reply goes to b, and the second finds
// nobody waiting.
TEST_F(Requests, TheLatestTakesOverAndIsAnsweredOnce) {
    PetClient::ask(replyTo("a"));
    PetClient::ask(replyTo("b"));
    reply("2_1", {{"n", 1}});
    reply("2_1", {{"n", 2}});
    EXPECT_THAT(takeCommands(), ElementsAre("2_1", "2_1"));
    EXPECT_THAT(heard, ElementsAre("a-", "b1"));
}

// The first callback asks again on reply 1, behind two that already wait: reply 2 goes to the
// empty callback, 3 to b and 4 to c.
TEST_F(Requests, InOrderEachGetsItsOwnReplyAndMayAskAgain) {
    PetClient::askInOrder([this] { PetClient::askInOrder(replyTo("c")); });
    PetClient::askInOrder(nullptr);
    PetClient::askInOrder(replyTo("b"));
    for (const int n : {1, 2, 3, 4}) reply("2_1", {{"n", n}});
    EXPECT_THAT(heard, ElementsAre("b3", "c4"));
    EXPECT_FALSE(message::helper::hasExtendMessageHandler("2_1"));
}

TEST_F(Requests, ThoseThatCannotBeAnsweredAreDroppedAndLeaveNothingStuck) {
    const std::map<std::string, std::function<void()>> mishaps{
        {"connection lost", [this] { askInEveryWay(), dropConnection(); }},
        {"silence", [this] { askInEveryWay(), wait(12s); }},
        {"new login", [this] { askInEveryWay(), connect(); }},
        {"kicked after", [this] { askInEveryWay(), message::helper::notifyKickOut(); }},
        {"kicked before", [this] { message::helper::notifyKickOut(), askInEveryWay(); }},
        {"re-login failed", [this] { dropConnection(), askInEveryWay(), failRelogin(); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        mishap();
        EXPECT_THAT(takeHeard(), UnorderedElementsAre("a-", "b-", "c-", "d-"));
        logIn();
        // A second round must go through, which it could not if a queue or load still waited for a
        // lost reply.
        askInEveryWay();
        answerAll(1);
        EXPECT_THAT(takeHeard(), ElementsAre("a1", "b1", "c1", "d1"));
        logIn();
    }
}

TEST_F(Requests, ThoseInTheOfflineQueueOutlastAFailedSocketAttempt) {
    dropConnection();
    askInEveryWay();
    connect();
    dropConnection();
    logIn();
    EXPECT_EQ(relogins, 1);
    // One 1007_1, since the second activity waits for the first one's reply. A single re-login
    // covers all the requests, and the failed attempt in between drops none.
    EXPECT_THAT(takeCommands(), ElementsAre("2_1", "2_2", "1007_1"));
    answerAll(1);
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "c1", "d1"));
}

TEST_F(Requests, ADroppedOneReleasesItsLoadingCount) {
    // The hold lives as long as the callback, so dropping the request ends it.
    data.get(Guarded::holding(modal::holdLoading(1s), [] {}));
    EXPECT_EQ(modal::loadingCount(), 1);
    dropConnection();
    EXPECT_EQ(modal::loadingCount(), 0);
}

TEST_F(Requests, OneThatHoldsTheScreenUnansweredGivesTheConnectionUpThoughPushesCome) {
    struct Case {
        std::string name;
        std::function<void()> before;
        bool givesUp;
    };
    // Outlives the case that sets it, so that the screen stays held during the pushes below.
    std::optional<engine::Subscription> hold;
    const auto holdAndAsk = [&] {
        hold = modal::holdBusy();
        PetClient::ask(replyTo("a"));
    };
    // The limit is about 10 s and runs from whichever came last, the sending or the hold. After
    // release the 5 + 9 = 14 s since the request do not count, and offline the 8 s before the
    // login do not.
    for (const auto& [name, before, givesUp] : std::vector<Case>{
             {"held", holdAndAsk, true},
             {"held by the indicator",
              [&] { hold = modal::holdLoading(1s), PetClient::ask(replyTo("a")); }, true},
             {"not held", [&] { PetClient::ask(replyTo("a")); }, false},
             {"answered",
              [&] {
                  holdAndAsk(), reply("2_1", {{"n", 1}});
              },
              false},
             {"released, then held again at once, timed from the new hold",
              [&] {
                  holdAndAsk(), pushFor(5), hold.reset(), hold = modal::holdBusy(), pushFor(9);
                  EXPECT_TRUE(message::helper::online());
              },
              true},
             {"asked offline, timed from its sending",
              [&] {
                  dropConnection(), holdAndAsk(), wait(8s), logIn(), pushFor(5);
                  EXPECT_TRUE(message::helper::online());
              },
              true},
         }) {
        SCOPED_TRACE(name);
        before();
        pushFor(11);
        EXPECT_EQ(message::helper::online(), !givesUp);
        if (givesUp) {
            EXPECT_EQ(modal::loadingCount(), 0);
            EXPECT_THAT(takeHeard(), ElementsAre("a-"));
            EXPECT_THAT(scene().getChildren(), SizeIs(1));
            modal::closeAll();
            // This one is asked offline and goes out with the login, which shows that giving the
            // first up left the queue working.
            PetClient::ask(replyTo("b"));
            logIn();
            reply("2_1", {{"n", 2}});
            EXPECT_THAT(takeHeard(), ElementsAre("b2"));
        }
        // The one given up is not asked again.
        EXPECT_THAT(takeCommands(),
                    ElementsAreArray(std::vector<std::string>(givesUp ? 2 : 1, "2_1")));
        hold.reset();
        reply("2_1", {{"n", 0}});
        takeHeard();
    }
}

TEST_F(Requests, OneThatAStandingHandlerAwaitsWhileTheScreenIsHeldIsGivenUpAlike) {
    int played = 0;
    // Two requests, each registering the handler anew; a reply answers the older one left.
    for (const int answers : {2, 1, 0}) {
        SCOPED_TRACE(fmt::format("{} of 2 answered", answers));
        if (!message::helper::online()) logIn();
        for (int sent = 0; sent < 2; ++sent) {
            modal::createLoading();
            message::helper::setExtendMessageHandler("2_3", [&](nxq::View) { ++played; });
            message::writer::extend::write(Extension::VRKExtension, "2_3");
        }
        for (int answer = 0; answer < answers; ++answer) reply("2_3");
        for (int second = 0; second < 11; ++second) wait(1s), reply("3_0");
        // With one of two answered the other still waits under the hold, so the connection goes
        // after 11 s just as with none.
        EXPECT_EQ(message::helper::online(), answers == 2);
        EXPECT_EQ(modal::loadingCount(), answers == 2 ? 2 : 0);
        modal::closeAllLoading();
        EXPECT_THAT(takeCommands(), ElementsAre("2_3", "2_3"));
    }
    EXPECT_EQ(played, 3);
    EXPECT_TRUE(message::helper::hasExtendMessageHandler("2_3"));
}

TEST_F(Requests, AStandingHandlersSendingsEndWithTheHoldThatMadeThem) {
    // The next hold begins in the same frame, between two of the watchdog's looks.
    message::helper::setExtendMessageHandler("2_3", [](nxq::View) {});
    modal::createLoading();
    message::writer::extend::write(Extension::VRKExtension, "2_3");
    modal::closeLoading();
    modal::createLoading();
    pushFor(11);
    // 2_3 has had no reply, yet it belonged to the closed hold and does not count against the new
    // one.
    EXPECT_TRUE(message::helper::online());
    EXPECT_EQ(modal::loadingCount(), 1);
    modal::closeLoading();
}

TEST_F(Requests, AClaimQueuedBehindAnUnheldRequestHoldsNoLongerThanItsOwnWouldHave) {
    std::optional<engine::Subscription> hold;
    const nxq::Value check{{"cai", 180}, {"ai", 0}};
    const nxq::Value claim{{"cai", 180}, {"ai", 1}, {"ci", 1}};
    askActivity(replyTo("a"), check);
    // Half-way between two of the watchdog's ticks.
    pushFor(5);
    wait(0.5s);
    hold = modal::holdBusy();
    // Waits behind the check and is not sent, as the commands below show with their single 1007_1.
    askActivity(replyTo("b"), claim);
    pushFor(9);
    EXPECT_TRUE(message::helper::online()) << "timed from the hold, not from the check's sending";
    // This makes 9 + 1.1 = 10.1 s since the hold, though 15.6 s since the check was sent.
    wait(1.1s);
    EXPECT_FALSE(message::helper::online()) << "at 10 s, not at the watchdog's next tick";
    EXPECT_EQ(modal::loadingCount(), 0);
    EXPECT_THAT(takeHeard(), UnorderedElementsAre("a-", "b-"));
    EXPECT_THAT(scene().getChildren(), SizeIs(1));
    modal::closeAll();
    hold.reset();

    // The claim goes out neither with the next request nor after it, only when asked again.
    PetClient::ask(replyTo("c"));
    logIn();
    reply("2_1", {{"n", 3}});
    pushFor(11);
    EXPECT_THAT(takeCommands(), ElementsAre("1007_1", "2_1"));
    EXPECT_THAT(takeHeard(), ElementsAre("c3"));

    // Each reply in time gives what waits behind it time of its own, and a hold that waits for
    // nothing more is not cut.
    askActivity(replyTo("a"), check);
    hold = modal::holdBusy();
    askActivity(replyTo("b"), claim);
    pushFor(9);
    // Sends the claim, whose 10 s start now; it is answered after 9. The last 11 s pass with the
    // screen held but nothing awaited.
    reply("1007_1", {{"n", 1}});
    pushFor(9);
    reply("1007_1", {{"n", 2}});
    pushFor(11);
    EXPECT_TRUE(message::helper::online());
    EXPECT_THAT(takeCommands(), ElementsAre("1007_1", "1007_1"));
    EXPECT_THAT(takeHeard(), ElementsAre("a1", "b2"));
}

TEST_F(Requests, AHeldScreenIsTimedOnTheSteadyClockWhateverTheWallClockDoes) {
    auto& clock = engine::Clock::getInstance();
    // Timed by the wall clock, the first jump would cut the connection early and the second would
    // keep it far too long. The round that ends offline comes last, so the other has a live
    // connection.
    for (const std::chrono::hours jump : {1h, -1h}) {
        SCOPED_TRACE(fmt::format("the wall clock set by {} h", jump.count()));
        const auto hold = modal::holdBusy();
        PetClient::ask(replyTo("a"));
        // The silence test now waits for the next request.
        reply("3_0");
        clock.setWallTime(clock.wallTime() + jump);
        pushFor(9);
        EXPECT_TRUE(message::helper::online());
        if (jump > 0h) {
            reply("2_1", {{"n", 1}});
            EXPECT_THAT(takeHeard(), ElementsAre("a1"));
        } else {
            pushFor(2);
            EXPECT_FALSE(message::helper::online());
            EXPECT_THAT(takeHeard(), ElementsAre("a-"));
        }
    }
}

TEST_F(Requests, OneThatCannotBeWrittenFailsAsRefusedAndTheNextGoesOut) {
    bool failed = false;
    message::helper::setExtendMessageHandler("2_3", nullptr, [&] { failed = true; });
    // Refusal destroys the callback, which notes a- and releases the hold with it.
    PetClient::askWith({{"", 1}}, Guarded::holding(modal::holdBusy(), replyTo("a")));
    message::writer::extend::write(Extension::VRKExtension, "2_3", {{"", 1}});
    EXPECT_THAT(takeHeard(), ElementsAre("a-"));
    EXPECT_TRUE(failed);
    EXPECT_EQ(modal::loadingCount(), 0);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("2_1"), HasSubstr("2_3")));
    EXPECT_THAT(scene().getChildren(), SizeIs(2));
    EXPECT_THAT(takeCommands(), IsEmpty());

    PetClient::askWith({{"k", 1}}, replyTo("b"));
    expectSent("2_1", {{"k", 1}});
    reply("2_1", {{"n", 1}});
    EXPECT_THAT(heard, ElementsAre("b1"));
}

TEST_F(Requests, AnExceptionIsReportedAndLeavesNothingStuck) {
    modal::createLoading(1s);
    askInEveryWay();
    // The throw comes before the caller is reached, so a, b and c count as dropped. The error in c
    // does not block the queue: d is still sent and gets 1.
    for (const char* command : {"2_1", "2_2", "1007_1"}) reply(command, {{"throw", true}});
    reply("1007_1", {{"n", 1}});
    EXPECT_THAT(takeErrors(), SizeIs(3));
    EXPECT_THAT(takeHeard(), ElementsAre("a-", "b-", "c-", "d1"));
    EXPECT_EQ(modal::loadingCount(), 0);

    // One waiter's exception must not keep the reply from the next.
    data.get([] { throw std::runtime_error("bad caller"); });
    data.get(caller("b"));
    reply("2_2", {{"n", 2}});
    EXPECT_THAT(takeErrors(), ElementsAre("bad caller"));
    EXPECT_THAT(heard, ElementsAre("b2"));
}

// Both calls send, and the first reply answers both. The nested get finds the value already there,
// so a hears 1 before b's turn. The second reply changes nothing: c gets 1 without a request.
TEST_F(Requests, ALoadAnswersAllWaitersAndThenHoldsForTheConnection) {
    data.get([this] { data.get(caller("a")); });
    data.get(caller("b"));
    EXPECT_THAT(takeCommands(), ElementsAre("2_2", "2_2"));
    reply("2_2", {{"n", 1}});
    reply("2_2", {{"n", 2}});
    data.get(caller("c"));
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "c1"));
    EXPECT_THAT(takeCommands(), IsEmpty());

    dropConnection();
    EXPECT_EQ(data.peek(), nullptr);
    logIn();
    // A new login does not bring the value back as current; last still gives it.
    EXPECT_EQ(data.peek(), nullptr);
    EXPECT_THAT(data.last(), Pointee(1));
}

TEST_F(Requests, AnUnusableReplyAnswersEmptyAndIsNotCached) {
    data.get(caller("a"));
    reply("2_2");
    // No n means no value: the caller gets a default 0 and nothing is kept.
    EXPECT_THAT(heard, ElementsAre("a0"));
    EXPECT_EQ(data.peek(), nullptr);
}

// Reply 1 answers both waiters, and the first asks again for b. Reply 2 belongs to the request a
// sent, before b's, and is ignored; reply 3 answers b.
TEST_F(Requests, ARealTimeLoadAsksAgainAndIgnoresSurplusReplies) {
    CachedLoad<int, RealTime> live{PetClient::askInOrder, parseNumber};
    live.get([&] { live.get(caller("b")); });
    live.get(caller("a"));
    for (const int n : {1, 2, 3}) reply("2_1", {{"n", n}});
    EXPECT_THAT(heard, ElementsAre("a1", "b3"));
}

TEST_F(Requests, ActivitiesGoOneAtATimeAndAWaitingTwinIsDropped) {
    askActivity(replyTo("a"), {{"cai", 180}, {"ai", 0}});
    askActivity(replyTo("b"), {{"cai", 180}, {"ai", 0}});
    askActivity(replyTo("c"), {{"ai", 0.0}, {"cai", 180}});
    askActivity(replyTo("d"), {{"cai", "180"}, {"ai", 0}});
    for (const int n : {1, 2, 3}) {
        EXPECT_THAT(takeCommands(), ElementsAre("1007_1"));
        reply("1007_1", {{"n", n}});
    }
    EXPECT_THAT(heard, ElementsAre("c-", "a1", "b2", "d3"));
}

}  // namespace
