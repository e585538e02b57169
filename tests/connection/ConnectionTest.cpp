/*
 * Plays the server's side of a game connection and checks what the client sends, which notices it
 * raises and when it gives up. The Connection fixture records socket notices for the length of a
 * test; tests feed in replies, let time pass with wait, and compare the commands taken out.
 * LoginChain adds a local web server on its own thread, so that a login runs from the HTTP answer
 * through to the socket.
 */
#include <thread>

#include <httplib.h>

#include "connection/error/ErrorManager.h"
#include "connection/login/helper.h"
#include "connection/message/writer/system.h"
#include "connection/net/GameSocket.h"
#include "connection/net/Socket.h"
#include "connection/net/config.h"
#include "connection/session.h"
#include "connection/time/antiaddiction.h"
#include "engine/net/Http.h"
#include "foundation/dialog/modal.h"
#include "native/Crypto.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
namespace helper = message::helper;

namespace {

struct Connection : ServiceTest {
    static void write(std::string_view command) {
        message::writer::extend::write(Extension::VipExtension, command);
    }

    static std::size_t dialogCount() { return scene().getChildren().size(); }

    std::vector<std::string> notices;
    // Declared after notices, which its handler fills, so that it is destroyed first.
    engine::Subscription listener = helper::addSocketEventHandler(
        [this](helper::Notice notice) { notices.emplace_back(notice); });
};

TEST_F(Connection, SystemMessagesHaveTheirFields) {
    message::writer::system::joinRoom("r", true, false, 7);
    connect("u");
    reply("logKO");
    std::ranges::transform(systemMessages, systemMessages.begin(), nxq::toHex);
    EXPECT_THAT(systemMessages,
                ElementsAre(_, "271cffffffff00017230ffffffff310000",
                            "27d9102c6a781bcc7204325c9abc260d589cdcf5", "2721ffffffff"));
    EXPECT_FALSE(helper::online());
    EXPECT_THAT(notices, IsEmpty());
}

// The copy in earlier lets the old socket be asked after the session has moved on. One login
// notice and no logout show that replacing a connection is not reported as losing it.
TEST_F(Connection, ANewLoginClosesTheEarlierSocketWithoutANotice) {
    const auto earlier = session().socket;
    logIn("other");
    EXPECT_FALSE(earlier->isConnected());
    EXPECT_THAT(notices, ElementsAre("login"));
    EXPECT_EQ(helper::connectCount(), 2);
    EXPECT_EQ(session().userName, "other");
}

TEST_F(Connection, AListenerMayStartANewLoginFromTheLogoutNotice) {
    const auto retry = helper::addSocketEventHandler(helper::ONLINE_STATE_CHANGED_LOGOUT, [] {
        helper::init("zone", "retry", "sid", "127.0.0.1", 1);
        helper::disconnect();
    });
    // Without the session's reference the socket is not kept alive by it while the logout notice
    // runs and the listener starts over.
    session().socket.reset();
    dropConnection();
    EXPECT_THAT(notices, ElementsAre("logout"));
}

// The plain connect leaves the login unanswered, so accepting the logOK that lacks an id would
// show as being online.
TEST_F(Connection, MalformedMessagesAreDropped) {
    connect();
    for (const std::string& body :
         {std::string("\x0a\x0b"), nxq::amf3_encode({{"_cmd", 5}}),
          nxq::amf3_encode({{"_cmd", "logOK"}}), nxq::amf3_encode({{"_cmd", "99_9"}})}) {
        log.takeLines();
        send({.kind = nxq::MessageKind::EXTENSION, .body = body});
        EXPECT_THAT(log.takeLines(), Contains(HasSubstr("dropped")));
    }
    EXPECT_FALSE(helper::online());
    EXPECT_TRUE(session().socket->isConnected());
}

// Registering second replaces first for the command; resetting first afterwards must leave second
// in place.
TEST_F(Connection, AScopedHandlerRemovesOnlyItself) {
    int pushes = 0;
    auto first = helper::scopedExtendMessageHandler("119_0_A", [] { FAIL(); });
    auto second = helper::scopedExtendMessageHandler("119_0_A", [&] { ++pushes; });
    first.reset();
    reply("119_0_A");
    second.reset();
    reply("119_0_A");
    EXPECT_EQ(pushes, 1);
}

// The failure handler runs per request and not per command, in the order written: b, a, b. The
// queue is empty afterwards, so the next login sends none of them.
TEST_F(Connection, AFailedReloginFailsEachQueuedRequestInOrder) {
    std::string failed;
    helper::setExtendMessageHandler("21_a", nullptr, [&] { failed += 'a'; });
    helper::setExtendMessageHandler("21_b", nullptr, [&] { failed += 'b'; });
    dropConnection();
    for (const char* command : {"21_b", "21_a", "21_b"}) write(command);
    failRelogin();
    EXPECT_EQ(failed, "bab");
    EXPECT_EQ(dialogCount(), 1U);
    logIn();
    EXPECT_THAT(takeCommands(), IsEmpty());
}

// The request written after the kick-out is dropped and not queued: the next login is followed by
// 55_1 alone.
TEST_F(Connection, AfterAKickOutNothingIsWrittenUntilTheNextLogin) {
    answersPlayTime = false;
    helper::setSystemMessageHandler(20017, helper::notifyKickOut);
    send({.command = 20017, .body = ""});
    write("21_1");
    logIn("other");
    EXPECT_THAT(takeCommands(), ElementsAre("55_1"));
    EXPECT_THAT(notices, ElementsAre("kickout", "login"));
}

// 55_6 goes out between 10.5 and 11.5 idle seconds and is not repeated in the 61 that follow,
// while the time stays at 50. The next request puts 55_7 ahead of itself.
TEST_F(Connection, IdlenessPausesPlayTimeOnceAndTheNextRequestResumesIt) {
    answersPlayTime = false;
    wait(10.5s);
    EXPECT_THAT(takeCommands(), IsEmpty());
    wait(1s);
    reply("55_6", {{"t", 50}});
    wait(61s);
    EXPECT_EQ(antiaddiction::getAvailableTime(), 50);
    write("21_1");
    EXPECT_THAT(takeCommands(), ElementsAre("55_6", "55_7", "21_1"));
}

// The push after 8 s starts the count again, so the client is still online 18 s after the first
// request, and offline once 11.5 s pass with nothing received.
TEST_F(Connection, SilenceEndsItAndAnyMessageIsASignOfLife) {
    answersPlayTime = false;
    write("21_1");
    wait(8s);
    reply("3_0");
    write("21_1");
    wait(10s);
    EXPECT_TRUE(helper::online());
    wait(1.5s);
    EXPECT_THAT(notices, ElementsAre("logout"));
    EXPECT_EQ(dialogCount(), 1U);
}

TEST_F(Connection, PlayTimeCountsDownAndIsReportedEveryFiveMinutes) {
    answersPlayTime = false;
    reply("55_1", {{"time", 3}, {"ih", true}});
    expectSent("55_2", {{"time", 3}});
    EXPECT_FALSE(antiaddiction::refuseWhenTired());
    // 60 steps of 5 s make 300 s, which takes the time from 3 to -2. A request answered in each
    // step keeps idleness and silence from setting in.
    for (int step = 0; step < 60; ++step) {
        write("21_1");
        reply("21_1");
        takeSent();
        engine::Clock::getInstance().advance(5s);
        engine::Director::getInstance().update();
    }
    expectSent("55_2", {{"time", -2}});
    EXPECT_EQ(antiaddiction::getOnlineTime(), 302);
    EXPECT_TRUE(antiaddiction::refuseWhenTired());
}

/// A login chain against a login server of its own, which sends the chain on to the test's port.
struct LoginChain : Connection {
    LoginChain() {
        web.Post("/newLogin.jsp", [port = gamePort()](const auto&, httplib::Response& response) {
            response.body = fmt::format(
                "<r><c>ok</c><u>10001</u><sid>s</sid><svr>127.0.0.1:{}</svr><zn>200001/0/1</zn></"
                "r>",
                port);
        });
        const int port = web.bind_to_any_port("127.0.0.1");
        // The port is bound above, before the thread starts, so that loginUrl can name it.
        _thread = std::jthread([this] { web.listen_after_bind(); });
        net::config::getEnvironment().loginUrl = fmt::format("http://127.0.0.1:{}", port);
        login::helper::credentials() = {.user = "10001", .pass = "luopo"};
    }

    ~LoginChain() override {
        engine::Context::reset<engine::Http>();
        // Ends the listening call; without it the thread's join would wait forever.
        web.stop();
    }

    /// Until the chain's socket login has arrived.
    void startChain() {
        // A login message left from an earlier chain would end the wait below at once.
        systemMessages.clear();
        login::helper::_login({[this] { heard.emplace_back("success"); },
                               [this](auto) { heard.emplace_back("failed"); }});
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (std::ranges::none_of(systemMessages, [](const std::string& message) {
            return message.starts_with("\x27\x20");
        })) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            settle();
        }
    }

    httplib::Server web;
    std::vector<std::string> heard;

private:
    // Declared last, so it is joined while web still exists.
    std::jthread _thread;
};

TEST_F(LoginChain, AKickOutDuringTheSocketLoginEndsItWithoutACallback) {
    startChain();
    EXPECT_EQ(modal::loadingCount(), 1);
    helper::notifyKickOut();
    wait(31s);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(modal::loadingCount(), 0);

    startChain();
    reply("logOK", {{"id", USER_ID}});
    EXPECT_THAT(heard, ElementsAre("success"));
}

using PlayTime = EngineTest;

TEST_F(PlayTime, BeforeTheFirstReportThereAreNoMinutesAndTheDevicesClock) {
    EXPECT_EQ(antiaddiction::getAvailableTime(), 0);
    EXPECT_EQ(antiaddiction::getCurrentTime(), engine::Clock::getInstance().wallMillis());
    EXPECT_TRUE(antiaddiction::refuseWhenTired());
    EXPECT_TRUE(scene().seek("Text_1"));
}

TEST_F(Connection, TheServerClockMovesInWholeSeconds) {
    reply("55_2", {{"t", 1'700'000'000'123}});
    // The half second does not count: 3.5 s add 3000 ms, and the 123 ms stay.
    wait(3.5s);
    EXPECT_EQ(antiaddiction::getCurrentTime(), 1'700'000'003'123);
}

TEST_F(Connection, ARawSocketCarriesPlainBytes) {
    std::unique_ptr<nxq::Socket> peer;
    const nxq::Listener echo(
        engine::Context::get<nxq::Network>(), nxq::Framing::RAW, [&](auto link) {
            peer = std::move(link);
            peer->registerEventHandler([&](SocketEvent event, std::string_view data) {
                if (event == SocketEvent::Event_ON_READ) peer->send(data);
            });
        });
    int heard = 0;
    const auto socket = std::make_shared<Socket>();
    socket->onRead = [&](ByteBuffer& bytes) { heard = bytes.readShort(); };
    socket->connect("127.0.0.1", echo.port());
    socket->writeShort(-2);
    socket->send();
    settle();
    EXPECT_EQ(heard, -2);
}

// The number before the hyphen decides how a code is read: 17 has a message under 2 and none under
// 1. Codes that are not whole are skipped, such as x and 23.5, while 24.0 counts as 24, and
// unknown or empty ones add nothing.
TEST(ResultCodes, NameTheirMessages) {
    const std::map<std::string, std::vector<std::string_view>> cases{
        {"1-17,23#2-17,x,29", {"数量不足", "钻石不足", " 阵型为空"}},
        {"1-23-24", {"数量不足"}},
        {"1-17,999#3-1#1##2-", {}},
        {"1-23.5,24.0#2-17.9", {"物品使用CD中"}},
        {"", {}},
    };
    for (const auto& [field, messages] : cases) {
        EXPECT_EQ(ErrorManager::messagesOf(nxq::Value{{"$", field}}), messages) << field;
    }
}

}  // namespace
