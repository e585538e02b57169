/*
 * Checks that offline messages and the nicknames learned so far are kept for one connection and
 * start anew after a login.
 */
#include "features/user/UserService.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
using namespace user;

namespace {

struct User : ServiceTest {
    UserService& service = UserService::getInstance();
};

TEST_F(User, OfflineMessagesAreFetchedAndAnnouncedOnceForEachConnection) {
    std::vector<std::string> announced;
    const auto listener = bus().addEventListener(
        OfflineMsgEvent::onGetMessage,
        [&](const OfflineMsgEvent& event) { announced.push_back(event.getMsg()->content); });
    UserService::Messages messages;
    const auto ask = [&] { service.getOfflineMsg([&](const auto& list) { messages = list; }); };

    service.getOfflineMsg();
    EXPECT_EQ(takeSent().at(0).params, (nxq::Value{{"firstLogin", true}, {"lastLoginTime", -1}}));
    // Entries of type -1, given as text or as number, are dropped, so one message is kept and
    // announced.
    reply("getOfflineMsg", {{"msgList", {{{"t", "-1"}}, {{"t", "8"}, {"c", "hi"}}, {{"t", -1}}}}});
    ask();
    // The second question is answered from the cache and sends nothing.
    EXPECT_THAT(takeCommands(), IsEmpty());
    EXPECT_THAT(messages,
                ElementsAre(Field(&OfflineMessage::msgType, MessageType::privateMessage)));

    logIn();
    ask();
    // An empty reply has to replace the earlier list, and the old message must not be announced
    // again.
    reply("getOfflineMsg");
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(announced, ElementsAre("hi"));
}

TEST_F(User, NicknamesAreRememberedForOneConnection) {
    service.setNick2UserName("雷鸣", "20001");
    service.setNick2UserName("海棠", "20003");
    EXPECT_EQ(service.getUserNameByNick("雷鸣"), "20001");
    // An unknown nickname gives no value, not an empty name.
    EXPECT_EQ(service.getUserNameByNick("木木"), std::nullopt);
    logIn();
    EXPECT_EQ(service.getUserNameByNick("雷鸣"), std::nullopt);
}

}  // namespace
