/*
 * Feeds invitations to the list under a stepped clock, and checks that accepting one sends its
 * fields back, a numeric user name as text.
 */
#include "features/pvp/Command.h"
#include "tests/support/ServiceTest.h"

using namespace pvp;
using nxq::Value;

namespace {

struct Invitations : ServiceTest {
    void push(int state, const char* userName) {
        list.follow(Invitation::parse(Value{{"s", state}, {"u", userName}}));
    }

    InviteList& list = InviteList::getInstance();
};

TEST_F(Invitations, EachExpiresThirtySecondsAfterItWasListed) {
    push(1, "repeated");
    push(1, "renewed");
    wait(20s);
    push(1, "repeated");
    push(3, "renewed");
    push(1, "renewed");
    push(2, "renewed");
    EXPECT_EQ(list.getInviteListCount(), 2);

    // At 31 s "repeated" is gone, as listing it again at 20 s did not restart its time; "renewed"
    // was listed anew after state 3 and lasts to 50 s.
    wait(11s);
    ASSERT_EQ(list.getInviteListCount(), 1);
    EXPECT_EQ(list.getInvitations()[0].userName, "renewed");
    wait(20s);
    EXPECT_EQ(list.getInviteListCount(), 0);
}

TEST_F(Invitations, AcceptingEchoesTheTermsAsTheyCame) {
    Command::acceptPk(Invitation::parse(Value{{"u", 20001}, {"vi", "7"}}), 3);
    expectSent("119_0_2", {{"ci", 3}, {"un", "20001"}, {"vi", "7"}});
}

}  // namespace
