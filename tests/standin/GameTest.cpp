#include "tests/standin/StandinTest.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Game = StandinTest;

TEST_F(Game, ASessionKeyIsGoodOnceAndOnlyForItsUser) {
    Value reply = postLogin("veteran");
    EXPECT_THAT(connect(reply["u"], "guessed").takeCommands(), ElementsAre("logKO"));
    EXPECT_EQ(connect(reply["u"], reply["sid"]).heard.at(0)["lastLoginTime"], -1);
    EXPECT_THAT(connect(reply["u"], reply["sid"]).takeCommands(), ElementsAre("logKO"));
    EXPECT_THAT(connect(reply["u"], postLogin("second")["sid"]).takeCommands(),
                ElementsAre("logKO"));
    EXPECT_EQ(connect(reply["u"], postLogin("veteran")["sid"]).heard.at(0)["lastLoginTime"], _now);
}

TEST_F(Game, ASecondLoginTakesTheAccountOver) {
    Player& first = logIn("veteran");
    Player& second = logIn("veteran");
    send(first, "21_1");
    EXPECT_THAT(first.takeCommands(), ElementsAre("20017"));

    first.socket.reset();
    settle();
    _server.push("119_1", {{"s", 1}});
    _server.kickOut();
    _server.drop();
    settle();
    EXPECT_THAT(second.takeCommands(), ElementsAre("119_1", "20017", "closed"));
    EXPECT_THROW(_server.push("119_1", {}), std::runtime_error);
}

TEST_F(Game, EveryRequestIsCountedAndAWrongNumberEndsTheConnection) {
    Player& player = logIn("veteran");
    send(player, "21_999", {{"x", 1}});
    EXPECT_EQ(_server.received().back().params, Value({{"x", 1}}));
    send(player, "1007_1", {{"cai", 999}});
    send(player, "21_1");
    player.lastNumbers.clear();
    send(player, "21_1");
    EXPECT_THAT(player.takeCommands(), ElementsAre("21_999", "1007_1", "21_1", "closed"));
    EXPECT_THAT(_server.faults(), ElementsAre(HasSubstr("21_1 is out of sequence")));
    _expectedFaults = 1;
}

TEST_F(Game, AFailingHandlerIsAFaultButStillAnswers) {
    ask(logIn("veteran"), "6_2");
    _expectedFaults = 1;
}

TEST_F(Game, TreatmentsApplyOnceAndKeepTheOrder) {
    Player& player = logIn("veteran");
    _server.answer("21_1", {{"r", 40}});
    EXPECT_EQ(ask(player, "21_1")["r"], 40);

    _server.withhold("6_0");
    _server.delay("21_1", 2s);
    for (const char* command : {"6_0", "21_1", "6_0"}) send(player, command);
    advance(1999ms);
    EXPECT_THAT(player.heard, IsEmpty());
    advance(1ms);
    EXPECT_THAT(player.takeCommands(), ElementsAre("21_1", "6_0"));

    _server.mute();
    send(player, "21_1");
    _server.mute(false);
    _server.delay("21_1", 1s);
    send(player, "6_0");
    send(player, "21_1");
    _server.drop();
    advance(1s);
    EXPECT_THAT(player.takeCommands(), ElementsAre("6_0", "closed"));
}

TEST_F(Game, TimersKeepTheirPaceOverAJumpAndCanBeCancelled) {
    World& world = _server.world();
    int ticks = 0;
    Timer timer;
    const std::function<void()> tick = [&] {
        ++ticks;
        timer = world.startTimer(9s, tick);
    };
    timer = world.startTimer(9s, tick);
    advance(30s);
    timer.reset();
    advance(30s);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Game, ScenariosInheritAndArePatchedOnlyBeforeUse) {
    _server.patch("demo", "vip", {{"level", 9}});
    Player& player = logIn("demo");
    Value infos = ask(player, "21_2", {{"n", {"10002", "10001", "nobody", "10003"}}})["infos"];
    ASSERT_EQ(infos.size(), 3);
    EXPECT_EQ(infos[0]["l"], 9);
    EXPECT_EQ(infos[0]["t"], 1);
    EXPECT_EQ(infos[1]["l"], 5);
    EXPECT_EQ(infos[2]["e"], "");
    EXPECT_THROW(_server.patch("demo", "vip", {{"level", 1}}), std::runtime_error);
    EXPECT_THROW(_server.patch("demo", "vpi", {}), std::runtime_error);
    EXPECT_EQ(ask(logIn("newcomer"), "6_0")["tl"], Value::array());
}

TEST_F(Game, PlayTimeRunsOnlyWhileOnlineAndUnpaused) {
    Player& player = logIn("veteran");
    EXPECT_EQ(ask(player, "55_1")["time"], 180);
    advance(150s);
    EXPECT_EQ(ask(player, "55_2")["t"], _now);
    EXPECT_EQ(ask(player, "55_6")["t"], 178);
    advance(1h);
    EXPECT_EQ(ask(player, "55_7")["t"], 178);
    advance(30s);
    _server.drop();
    advance(1h);
    EXPECT_EQ(ask(logIn("veteran"), "55_1")["time"], 177);
}

TEST_F(Game, AFinishedTaskIsPushedAndRewardedOnce) {
    Player& player = logIn("demo");
    for (const int result : {1, 0}) {
        EXPECT_EQ(ask(player, "6_2", {{"tsk", "64_1"}})["r"], result);
        EXPECT_EQ(player.heard.at(0)["ut"]["s"], 3);
        EXPECT_EQ(ask(player, "37_142_3", {{"ci", 1}})["r"], result);
    }
}

}  // namespace
}  // namespace standin
