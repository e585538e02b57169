/*
 * Plays tower runs through the dialog by feeding in server replies and reading the outcome from
 * the scene, the joined pets and the stop event. resumeRun leads to the point where 19_8 has been
 * sent, watchRun also answers it, and pushFloor then delivers floors. The run begins with one of
 * three floors done, so floor 3 is its last. However a run ends, expectOver checks that the same
 * state is left behind. The last test does without the dialog and follows a single fight request
 * across two logins.
 */
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/Label.h"
#include "features/warrior/helper/data.h"
#include "features/warrior/view/dialog.h"
#include "foundation/dialog/modal.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
using warrior::dialog::getJoinedPetIds;

namespace {

void collectTexts(const engine::Node& node, std::string& texts) {
    // A hidden node hides its whole subtree, so none of its texts count as shown.
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) texts += label->getString();
    for (const auto& child : node.getChildren()) collectTexts(*child, texts);
}

struct Tower : ServiceTest {
    /// Opens the tower on a run in progress, up to the request that resumes it.
    void resumeRun() {
        warrior::dialog::show([this] { ++badges; });
        settlePictures();
        // The replies must come in the order in which the dialog asks for them.
        reply("2_1_10", nxq::Value::parse(R"({"pps": "11", "pl": [{"id": 11, "r": 1, "gt": 1}]})"));
        reply("19_1", {{"tft", 0}, {"mf", 3}, {"at", 1}});
        reply("2_2_10", nxq::Value::parse(R"({"cfid": 1, "fl": [{"id": 1, "ps": "0#11#-1#31"}]})"));
        ASSERT_THAT(takeCommands(), Contains("19_8"));
        // Of the places in 0#11#-1#31 only those with a positive id hold a pet, which leaves 11
        // and 31.
        ASSERT_THAT(getJoinedPetIds(), ElementsAre(11, 31));
    }

    void watchRun() {
        resumeRun();
        reply("19_8", {{"res", 1}});
    }

    // The res in the head judges the whole push, while the one inside result judges only that
    // floor.
    void pushFloor(int floor, const nxq::Value& result, int res = 1) {
        const nxq::Value head{{"res", res}, {"f", floor}};
        reply("19_9", {{"data", {{"ef", head}, {"fl", nxq::Value::array({result})}}}});
    }

    // Expects a finished run to have stopped exactly once and to have left no pets, handlers or
    // loading counts. The argument is the number of dialogs that may remain, which differs with
    // the ending.
    void expectOver(std::size_t dialogs) {
        wait(2s);
        EXPECT_EQ(stops, 1);
        EXPECT_THAT(getJoinedPetIds(), IsEmpty());
        EXPECT_FALSE(message::helper::hasExtendMessageHandler("19_9"));
        EXPECT_FALSE(message::helper::hasExtendMessageHandler("19_10"));
        EXPECT_EQ(modal::loadingCount(), 0);
        EXPECT_THAT(scene().getChildren(), SizeIs(dialogs));
    }

    // The child added last lies in front; an empty scene gives an empty text.
    static std::string frontText() {
        std::string texts;
        if (!scene().getChildren().empty()) collectTexts(*scene().getChildren().back(), texts);
        return texts;
    }

    int badges = 0;
    int stops = 0;
    // Declared after stops, so the subscription is dropped before the counter it writes to.
    engine::Subscription listener =
        bus().addEventListener(warrior::WarriorStopEvent::STOP, [this] { ++stops; });
};

TEST_F(Tower, AConnectionLostBeforeTheReplyEndsTheRun) {
    resumeRun();
    dropConnection();
    expectOver(0);
}

TEST_F(Tower, APanelOpenedBeforeTheReplyShowsOnce) {
    resumeRun();
    // Opening the panel while 19_8 is unanswered must not lead to a second one when the reply
    // arrives.
    warrior::dialog::show();
    reply("19_8", {{"res", 1}});
    EXPECT_THAT(scene().getChildren(), SizeIs(1));
}

TEST_F(Tower, ARefusedRunLeavesOnlyItsMessage) {
    resumeRun();
    reply("19_8", {{"res", -9}});
    expectOver(1);
    EXPECT_THAT(frontText(), HasSubstr("金币或钻石不足"));
    EXPECT_EQ(badges, 0);
}

TEST_F(Tower, ARefusedFloorClosesThePanelWithoutSpoils) {
    watchRun();
    pushFloor(2, {}, 0);
    expectOver(1);
    EXPECT_THAT(frontText(), HasSubstr("发生错误！"));
}

TEST_F(Tower, AnInvalidResultEndsTheRunOnlyOnTheLastFloor) {
    watchRun();
    pushFloor(2, {{"res", 0}});
    // A bad result on floor 2 is survived because floor 3 is still to come.
    EXPECT_EQ(stops, 0);
    pushFloor(3, {});
    expectOver(3);
    EXPECT_THAT(frontText(), HasSubstr("发生错误！"));
}

TEST_F(Tower, AStopRequestThatMeetsTheLastFloorStopsOnce) {
    watchRun();
    reply("19_10", {{"re", 1}});
    wait(1.95s);
    // The first 19_10 reply alone has not stopped the run after 1.95 seconds. The second reply and
    // the last floor then arrive together, and expectOver wants one stop from both.
    EXPECT_EQ(stops, 0);
    reply("19_10", {{"re", 2}});
    pushFloor(3, nxq::Value::parse(R"({"res": 1, "exp": [{"id": 99, "ge": 5}], "cb": "77:1:4"})"));
    expectOver(1);
    EXPECT_THAT(frontText(), AllOf(HasSubstr("达到第3层"), HasSubstr("经验+5")));
    EXPECT_EQ(badges, 0);
}

TEST_F(Tower, SpoilsWithoutAPictureShowTheDefaultOrNone) {
    watchRun();
    pushFloor(2, nxq::Value::parse(R"({"res": 1, "exp": [{"id": 11, "ge": 3}], "cb": "77:1:4"})"));
    pushFloor(3, nxq::Value::parse(R"({"res": 1, "exp": [{"id": 99, "ge": 5}]})"));
    expectOver(1);
    // Pictures load asynchronously, so they must have arrived and a frame must have passed before
    // the sprites are looked at.
    settlePictures();
    frame();

    engine::Node& spoils = *scene().getChildren().back();
    EXPECT_THAT(frontText(), AllOf(HasSubstr("经验+3"), HasSubstr("经验+5")));
    EXPECT_THAT(spoils.seek("Image_3")->getChildren(), SizeIs(1)) << "a carried pet";
    EXPECT_THAT(spoils.seek("Image_6")->getChildren(), IsEmpty()) << "one no longer carried";
    const auto& goods = spoils.seek("Image_16")->getChildren();
    ASSERT_THAT(goods, SizeIs(1));
    const auto* picture = dynamic_cast<const engine::Sprite*>(goods[0].get());
    ASSERT_TRUE(picture && picture->getTexture());
    EXPECT_EQ(picture->getTexture(),
              engine::TextureCache::getInstance().getTextureForKey("res/material/default.png"));
}

TEST_F(Tower, AKickOutKeepsTheSpoilsForTheSamePlayer) {
    watchRun();
    message::helper::notifyKickOut();
    modal::closeAll();
    expectOver(0);
    EXPECT_EQ(badges, 0);

    logIn();
    warrior::dialog::show();
    // No floor was pushed, so the spoils name the floor after the one already done: 1 + 1 = 2.
    EXPECT_THAT(frontText(), HasSubstr("达到第2层"));
}

TEST_F(Tower, AnUndeliveredFightIsSentOnceMoreWithANewKey) {
    int replies = 0;
    dropConnection();
    warrior::helper::data::fightMonster(4, 2, [&] { ++replies; });
    // The request was made while offline and must survive a failed login to be sent after the next
    // good one.
    failRelogin();
    logIn();
    expectSent("19_3", {{"f", 4}, {"t", 2}, {"c", 2}});
    reply("19_3");
    // The second reply finds no callback left, so replies stays at 1.
    reply("19_3");
    EXPECT_EQ(replies, 1);

    // Once answered, the fight must not be sent again at a further login.
    logIn();
    EXPECT_THAT(takeCommands(), IsEmpty());
}

}  // namespace
