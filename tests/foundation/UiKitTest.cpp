/*
 * Exercises the interface helpers on a real scene with simulated touches, time and files. Most
 * tests hand out note callbacks that append to one log and then compare the whole log, so a call
 * that is missing, doubled or out of order shows up alike. The modal tests turn on two numbers:
 * the dialogs in the scene, among which the loading indicator counts as one, and the loading
 * holds, which live as subscriptions and end when reset or destroyed. The last fixture adds a
 * local web server, whose answers a test sets before it asks for them.
 */
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/Window.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "foundation/CoordinateController.h"
#include "foundation/NumberUtil.h"
#include "foundation/common/tip/tipshelper.h"
#include "foundation/ghelper.h"
#include "foundation/music/MusicManager.h"
#include "foundation/resource/ResLoader.h"
#include "foundation/ui/ButtonGroup.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/blend/BlendDecorator.h"
#include "foundation/util/log.h"
#include "foundation/util/shader.h"
#include "tests/engine/WebTest.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

using Log = std::vector<std::string>;

/// Logs its disposal, in the middle of which it closes itself again.
class LoggingPanel : public PanelWithImages<LoggingPanel> {
public:
    static constexpr std::array pngs{"uihelper/Plist.png"};

    explicit LoggingPanel(Log* log) : _log(*log) {}

private:
    void dispose(bool closedByButton) override {
        _log.emplace_back(closedByButton ? "by button" : "by code");
        close();
    }

    Log& _log;
};

class UiKitTest : public EngineTest {
protected:
    // A plain node is anchored at its lower left corner, so its position and size cover exactly
    // the given rectangle.
    static Node& box(Rect rect) {
        Node& node = scene().add<Node>();
        node.setPosition(rect.origin());
        node.setContentSize(rect.size());
        return node;
    }

    static auto dialogCount() {
        return std::ranges::count(scene().getChildren(), "dialog", &Node::getName);
    }

    // Copies the text but reaches the log through the fixture.
    uihelper::Callback note(const std::string& text) {
        return [=, this] { log.push_back(text); };
    }

    Log log;
    TouchDispatcher& touches = TouchDispatcher::getInstance();
};

TEST(ScreenTest, OnlyShapesNearTheDesignFillTheScreen) {
    // At 1640 x 1000 a height of 720 shows 720 * 1.64 = 1180.8 of the 1280 units, which trims
    // (1280 - 1180.8) / 2 = 49.6 from each side. 1779 is slightly too wide and gives -0.44. The
    // shapes 1639 and 2000 lie outside the accepted range and are not trimmed at all.
    const std::pair<Size, float> cases[] = {
        {{1640, 1000}, 49.6}, {{1779, 1000}, -0.44}, {{1639, 1000}, 0}, {{2000, 1000}, 0}};
    for (const auto& [frame, trim] : cases) {
        // Each case gets its own context, so that no window or singleton carries over from the
        // previous shape.
        const Context context;
        Context::emplace<Window>(WindowOptions{.size = frame});
        auto& screen = CoordinateController::getInstance();
        screen.setVirtualWin(1280, 720);
        EXPECT_NEAR(screen.getCoordinate(BenchmarkType::trimed_left, {}).x, -trim, 0.1);
        // For 1640 this is 1280 - 148.8 = 1131.2.
        EXPECT_NEAR(screen.getTrimedRight().x, 1280 - 3 * trim, 0.3);
    }
}

TEST_F(UiKitTest, APanelIsDisposedOnceHoweverItsDialogGoes) {
    const auto open = [&] {
        return modal::create(create<LoggingPanel>(&log), {.showCloseButton = true});
    };
    open();
    tap(*scene().seek("closeDialog"));
    open();
    modal::closeAll();
    const modal::Handle lostWithItsScene = open();
    Director::getInstance().replaceScene(create<Scene>());
    // The old scene goes with this frame and takes the panel along, so the close that follows must
    // find nothing left to dispose.
    frame();
    lostWithItsScene.close();
    EXPECT_THAT(log, ElementsAre("by button", "by code", "by code"));
}

TEST_F(UiKitTest, AClosedPanelsCallbackOnlyReleasesItsCount) {
    const auto panel = create<Panel>();
    modal::create(panel);
    const auto reply = panel->guarded(modal::holdLoading(), note("reply"));
    panel->close();
    // The panel is gone; the dialog still counted is the loading indicator, which the callback
    // holds.
    EXPECT_EQ(dialogCount(), 1);
    reply();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(UiKitTest, ARelayedCountLivesOnWhereItIsTakenAndGoesWithItsCallbackOtherwise) {
    const auto panel = create<Panel>();
    modal::create(panel);
    Subscription next;
    const auto take = [&](Subscription hold, int step) {
        log.push_back(std::to_string(step));
        next = std::move(hold);
    };
    // The hold is passed as the first argument, ahead of those of the call, so the callee may keep
    // it for a further request.
    panel->relaying(modal::holdLoading(), take)(1);
    EXPECT_EQ(modal::loadingCount(), 1) << "taken for the next request";
    next.reset();
    EXPECT_EQ(modal::loadingCount(), 0);

    // This callback does not keep the hold, so the count ends with the call.
    panel->relaying(modal::holdLoading(), [&](Subscription) { log.emplace_back("left"); })();
    EXPECT_EQ(modal::loadingCount(), 0) << "left once it ran";
    {
        const auto dropped = panel->relaying(modal::holdLoading(), take);
        EXPECT_EQ(modal::loadingCount(), 1);
    }
    EXPECT_EQ(modal::loadingCount(), 0) << "dropped unrun";

    const auto late = panel->relaying(modal::holdLoading(), take);
    panel->close();
    // With the panel closed, take is not run, as the missing 2 in the log shows, but the hold is
    // still released.
    late(2);
    EXPECT_EQ(modal::loadingCount(), 0) << "its owner closed";
    EXPECT_THAT(log, ElementsAre("1", "left"));
}

TEST_F(UiKitTest, AKickOutLeavesNoCountAndNoOpeningBehind) {
    Subscription stale = modal::holdLoading();
    // The panel's picture is still loading when everything is closed, so the opening has to be
    // abandoned: neither opened nor a disposal may be logged.
    ghelper::openDialogPanel<LoggingPanel>({.onOpened = note("opened")}, &log);
    modal::closeAll();
    modal::closeAllLoading();

    const Subscription fresh = modal::holdLoading();
    // This hold was already cancelled by closeAllLoading. Releasing it must not take away the
    // count of the fresh one.
    stale.reset();
    // Gives the abandoned opening every chance to finish before the counts are read.
    TextureCache::getInstance().waitForDecoding();
    frame();
    EXPECT_EQ(modal::loadingCount(), 1);
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(UiKitTest, WhileARequestIsAwaitedOnlyMessageBoxesTakeTouches) {
    modal::createLoading(1s);
    const auto button = create<Button>(Button::Looks{"uihelper/btn_close_01.png"});
    uihelper::addNodeClickEventListener(*button, note("button"));
    modal::create(button);
    // Blocked by the pending request, so nothing is logged here.
    tap(*button);
    uihelper::createMessageBox("hello", {.ok = note("ok")});
    tap(*scene().seek("Button_1"));
    modal::closeLoading();
    tap(*button);
    // Two seconds outlast the one given to createLoading, so an indicator put up late would be
    // counted below.
    wait(2s);
    EXPECT_THAT(log, ElementsAre("ok", "button"));
    EXPECT_EQ(dialogCount(), 1);
}

TEST_F(UiKitTest, EveryWaitBlocksTouchesThoughItsIndicatorWasClosed) {
    const auto button = create<Button>(Button::Looks{"uihelper/btn_close_01.png"});
    uihelper::addNodeClickEventListener(*button, note("button"));
    Subscription first = modal::holdLoading();
    // Closes the indicator but not the hold, which goes on blocking touches.
    modal::closeAll();
    modal::create(button);
    tap(*button);
    EXPECT_THAT(log, IsEmpty());

    Subscription second = modal::holdLoading();
    // The button's dialog and an indicator, which the second hold has brought back.
    EXPECT_EQ(dialogCount(), 2);
    first.reset();
    second.reset();
    tap(*button);
    EXPECT_THAT(log, ElementsAre("button"));
}

TEST_F(UiKitTest, ABusyHoldBlocksTouchesWithoutEverDrawingTheIndicator) {
    const auto button = create<Button>(Button::Looks{"uihelper/btn_close_01.png"});
    uihelper::addNodeClickEventListener(*button, note("button"));
    modal::create(button);
    Subscription busy = modal::holdBusy();
    // Released before its half second is over, so its indicator must not appear during the wait
    // either.
    modal::holdLoading(0.5s).reset();
    tap(*button);
    wait(2s);
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_THAT(log, IsEmpty());

    Subscription loading = modal::holdLoading();
    // A hold without a delay shows the indicator at once, even while a busy hold is in force, and
    // releasing it leaves the busy hold blocking.
    EXPECT_EQ(dialogCount(), 2);
    loading.reset();
    EXPECT_EQ(dialogCount(), 1);
    busy.reset();
    tap(*button);
    EXPECT_THAT(log, ElementsAre("button"));
}

TEST_F(UiKitTest, DialogsAreCentredHoweverAnchoredAndEachGoesAboveTheLast) {
    std::vector<int> zOrders;
    for (const Vec2 anchor : {Vec2(0.5, 0.5), Vec2(0, 0)}) {
        const auto node = create<Node>();
        node->setContentSize({200, 100});
        node->setAnchorPoint(anchor);
        modal::create(node);
        // The bounding box is in the parent's space and has to be brought into world space before
        // it is compared with the screen's centre.
        const Rect place = node->getParent()->getWorldTransform().apply(node->getBoundingBox());
        EXPECT_EQ(place.center(), CoordinateController::getInstance().getCenter());
        zOrders.push_back(scene().getChildren().back()->getLocalZOrder());
    }
    EXPECT_THAT(zOrders, ElementsAre(10000, 10001));
}

TEST_F(UiKitTest, AMessageBoxWithACancelIgnoresItsCustomButtons) {
    const auto mine = [] {
        auto button = create<Button>(Button::Looks{"uihelper/btn_close_01.png"});
        button->setName("mine");
        return button;
    };
    uihelper::createMessageBox("a",
                               {.cancel = note("cancel"), .buttons = {{mine(), note("mine")}}});
    EXPECT_FALSE(scene().seek("mine"));
    // With a cancel given, Button_1 is the standard button that answers cancel.
    tap(*scene().seek("Button_1"));
    uihelper::createMessageBox("b", {.ok = note("ok"), .buttons = {{mine(), note("mine")}}});
    // Without a cancel the custom buttons replace the standard ones, ok included. This also shows
    // that the first box has closed.
    EXPECT_FALSE(scene().seek("Button_1"));
    tap(*scene().seek("mine"));
    EXPECT_THAT(log, ElementsAre("cancel", "mine"));
}

TEST_F(UiKitTest, APlainNodeAnswersOnItsWholeBoxAndSwallowsOnlyWhileVisible) {
    uihelper::addNodeClickEventListener(box({0, 0, 500, 500}), note("below"));
    Node& half = box({100, 100, 200, 200});
    // Halved about its corner, the box of 200 covers 100 to 200 on both axes, so a tap at 195
    // still hits it.
    half.setScale(0.5);
    uihelper::addNodeClickEventListener(half, note("half"));

    tap({195, 195});
    tap({100, 150});
    drag({150, 150}, {300, 300});
    // A hidden node neither answers nor swallows, so the next tap reaches the box below.
    half.setVisible(false);
    tap({150, 150});
    EXPECT_THAT(log, ElementsAre("half", "below", "half", "below"));
    EXPECT_EQ(Audio::getInstance().getEffectCount(), 5);

    log.clear();
    uihelper::addNodeClickEventListener(
        box({600, 0, 100, 100}), {.onClick = [this](const Touch&) { log.emplace_back("click"); },
                                  .onRelease = note("release")});
    touches.touchBegan({650, 50});
    // A cancelled touch ends with onRelease but without onClick.
    touches.touchCancelled();
    EXPECT_THAT(log, ElementsAre("release"));
}

TEST_F(UiKitTest, ACancelledOrRemovedDragFreesTheNextOne) {
    Node& first = box({0, 0, 100, 100});
    Node& second = box({200, 0, 100, 100});
    uihelper::makeDraggable(first, {.onDragEnd = [&](const Touch&) { log.emplace_back("end"); }});
    uihelper::makeDraggable(second);

    touches.touchBegan({50, 50});
    // Cancelling ends the drag properly and logs the only end.
    touches.touchCancelled();
    touches.touchBegan({50, 50});
    // The dragged node vanishes in mid-drag. Its drag must not go on blocking others, or second
    // would stay where it is.
    first.removeFromParent();
    frame();
    drag({250, 50}, {260, 90});
    EXPECT_THAT(log, ElementsAre("end"));
    // Moved by the finger's path: (200, 0) + (10, 40).
    EXPECT_EQ(second.getPosition(), Vec2(210, 40));
}

TEST_F(UiKitTest, ACellTellsATapFromASlideAndFromALongPress) {
    uihelper::addCellTapListener(box({0, 0, 100, 100}),
                                 {.onTap = note("tap"), .onLongPress = note("long")});
    // A shift of 20 on each axis is still a tap, but 21 on one axis is a slide and logs nothing.
    drag({10, 10}, {30, 30});
    drag({10, 10}, {31, 10});
    for (const Vec2 rest : {Vec2(10, 10), Vec2(11, 10)}) {
        // Keeps each touch from being taken as the second half of a double tap.
        wait(engine::DOUBLE_TAP_TIME);
        touches.touchBegan({10, 10});
        touches.touchMoved(rest);
        wait(1s);
        touches.touchEnded(rest);
    }
    // A finger at rest for a second makes a long press and then no tap on release. One that has
    // moved by a single unit makes no long press but still counts as a tap.
    EXPECT_THAT(log, ElementsAre("tap", "long", "tap"));

    // A finger that comes back is found at a later second, and only once.
    wait(engine::DOUBLE_TAP_TIME);
    touches.touchBegan({10, 10});
    touches.touchMoved({11, 10});
    wait(1.5s);
    // Away at the first second, the finger is back for the second one and is found there. It rests
    // on past the third, which must not report it again.
    touches.touchMoved({10, 10});
    wait(2s);
    touches.touchEnded({10, 10});
    EXPECT_THAT(log, ElementsAre("tap", "long", "tap", "long"));
}

TEST_F(UiKitTest, ACellsTapBeginsWhereItsListShowsItAndMayBeToldItCanEndOutside) {
    Node& list = box({0, 0, 100, 100});
    // The cell is 150 wide but its list shows only 100 of it.
    list.setClipping(true);
    Node& cell = list.addChild(create<Node>());
    cell.setContentSize({150, 50});
    const struct {
        Vec2 from, to;
        int taps, tapsEndingAnywhere;
    } cases[] = {
        {{50, 25}, {55, 25}, 1, 1},
        {{120, 25}, {120, 25}, 0, 0},
        {{95, 25}, {105, 25}, 0, 1},
    };
    for (const bool endsWithinList : {true, false}) {
        uihelper::addCellTapListener(cell,
                                     {.onTap = note("tap"), .endsWithinList = endsWithinList});
        for (const auto& each : cases) {
            drag(each.from, each.to);
            const int expected = endsWithinList ? each.taps : each.tapsEndingAnywhere;
            // The exchange also empties the log for the next case.
            EXPECT_EQ(std::ssize(std::exchange(log, {})), expected)
                << endsWithinList << " from " << each.from.x << " to " << each.to.x;
        }
        // Removes this round's listener, or the next round would log every tap twice.
        cell.removeTouchListener(*cell.getTouchListeners().front());
    }
}

TEST_F(UiKitTest, TheSelectedTabIsDimmedAndDoesNotActAgain) {
    auto& first = scene().add<Button>();
    auto& second = scene().add<Button>();
    ButtonGroup tabs{{first, note("first")}, {second, note("second")}};
    // Selecting the first tab again must not run its callback a second time.
    for (Button* tab : {&first, &first, &second}) tabs.setDefaultSelected(*tab);
    EXPECT_THAT(log, ElementsAre("first", "second"));
    EXPECT_TRUE(first.isBright());
    EXPECT_FALSE(second.isBright());
}

TEST_F(UiKitTest, AnOutlineIsFourCopiesBehindTheTextAtItsOffsets) {
    Label text("洛珀", TextStyle{.fontSize = 30,
                                 .outlineWidth = 2,
                                 .horizontal = HAlign::RIGHT,
                                 .vertical = VAlign::BOTTOM});
    text.setDimensions({200, 60});
    uihelper::strokeText(text, 3, {27, 42, 82});

    std::vector<Vec2> places;
    for (const NodePtr& child : text.getChildren()) {
        const auto& copy = dynamic_cast<const Label&>(*child);
        EXPECT_EQ(copy.getLocalZOrder(), -1);
        EXPECT_EQ(copy.getString(), "洛珀");
        EXPECT_EQ(copy.getDimensions(), Size(200, 60));
        // The copies keep the font size and alignment but drop the text's own outline and take the
        // stroke's colour.
        EXPECT_EQ(copy.getStyle(), (TextStyle{.fontSize = 30,
                                              .color = {27, 42, 82},
                                              .horizontal = HAlign::RIGHT,
                                              .vertical = VAlign::BOTTOM}));
        places.push_back(copy.getPosition());
    }
    // The middle of the 200 x 60 box is (100, 30); the copies lie 3 above, below, left and right
    // of it.
    EXPECT_THAT(places, ElementsAre(Vec2(100, 33), Vec2(100, 27), Vec2(97, 30), Vec2(103, 30)));
}

TEST_F(UiKitTest, ATipStaysOnScreenAboveTheTopDialogAndCallsBackOnce) {
    modal::create(create<Node>());
    tipshelper::showTips(
        {.desc = "说明", .delay = 1s, .position = Vec2(1270, 5), .callback = note("closed")});
    const Node& bubble = *scene().getChildren().back()->seek("tips");
    const Rect place = bubble.getWorldTransform().apply(bubble.getContentRect());
    EXPECT_FLOAT_EQ(place.right(), 1270);
    // Asked for at height 5, the bubble is lifted so that its lower edge stays at 10.
    EXPECT_FLOAT_EQ(place.y, 10);

    tap({1, 1});
    // The tap has closed the tip already, so its one-second delay running out must not call back
    // again.
    wait(2s);
    EXPECT_THAT(log, ElementsAre("closed"));
}

TEST_F(UiKitTest, ADescriptionWrapsAtAWideTitle) {
    for (const std::string title : {"四个字儿", "一二三四五六七八九十"}) {
        tipshelper::showTips({.title = title, .desc = "说明"});
        const Node& bubble = *scene().getChildren().back()->seek("tips");
        float titleWidth = 0;
        float wrapWidth = 0;
        for (const NodePtr& child : bubble.getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && label->getString() == title) titleWidth = label->getContentSize().width;
            if (label && label->getString() == "说明") wrapWidth = label->getDimensions().width;
        }
        // The description wraps at 150 units, or at the title's width if that is greater.
        EXPECT_FLOAT_EQ(wrapWidth, std::max(150.0F, titleWidth)) << title;
        // size counts bytes, and each of these characters takes 3: the four come to 12 and fit,
        // the ten come to 30 and do not.
        EXPECT_EQ(titleWidth > 150, title.size() > 12);
        tap({1, 1});
    }
}

TEST_F(UiKitTest, AMissingPictureIsReportedAndTheListGoesOn) {
    resource::manager::loadImageAsync(
        {"nowhere.png", "uihelper/Plist.png"},
        [&](std::string_view path, bool done) { log.emplace_back(done ? "done" : path); });
    settlePictures();
    // The missing picture is announced like any other, and done follows once after the whole list.
    EXPECT_THAT(log, ElementsAre("nowhere.png", "uihelper/Plist.png", "done"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere.png")));
}

TEST_F(UiKitTest, AResourceOfAnotherKindGivesNothing) {
    const auto other = ResLoader::Kind(4);
    EXPECT_EQ(ResLoader::getSuffix(ResLoader::CSB_Animation), ".csb");
    // An unknown kind gets an empty suffix, and loading it gives a null result instead of
    // throwing.
    EXPECT_EQ(ResLoader::getSuffix(other), "");
    EXPECT_FALSE(ResLoader::loadRes(other, "uihelper/MessageBoxOkLayer.csb"));
}

TEST_F(UiKitTest, ArtDigitsHaveOneGapAndHangBelowTheOrigin) {
    const auto number =
        NumberUtil::getInstance().genArtNum("gallery/digits.plist", "gallery", -123, 2, false);
    const Node& row = *number->getChildren().front();
    for (const NodePtr& glyph : row.getChildren()) {
        log.push_back(fmt::format("{} {}", glyph->getName(), glyph->getPosition().x));
    }
    // With a gap of 2, the steps of 34, 36 and 34 belong to glyphs 32, 34 and 32 wide. The minus
    // sign is glyph 11.
    EXPECT_THAT(log, ElementsAre("gallery_11.png 0", "gallery_1.png 34", "gallery_2.png 70",
                                 "gallery_3.png 104"));
    // Shifted left by 68, half of a row 136 wide.
    EXPECT_EQ(row.getPosition(), Vec2(-68, -25));
}

TEST_F(UiKitTest, EachSpriteOwnsItsShaderUnlessCachedAndOnlyDescendantsChange) {
    auto& root = scene().add<Sprite>();
    auto& holder = root.add<Sprite>();
    // The blend mode takes effect below a node of this name: the holder itself stays NORMAL while
    // its children become ADDITIVE.
    holder.setName("zengjia");
    auto& first = holder.add<Sprite>();
    auto& second = holder.add<Sprite>();

    ShaderPrograme::setNodeGray(root);
    BlendDecorator::setBlendMode(root);
    EXPECT_FALSE(root.getShader());
    EXPECT_EQ(holder.getShader()->getName(), "grayscale");
    EXPECT_EQ(holder.getBlendMode(), BlendMode::NORMAL);
    EXPECT_EQ(second.getBlendMode(), BlendMode::ADDITIVE);

    ShaderPrograme::setSpriteBrightness(first, 50);
    ShaderPrograme::setSpriteBrightness(second, 200);
    const auto cachedDim = util::shader::createBrightnessSprite(first, 50);
    const auto cachedBright = util::shader::createBrightnessSprite(first, 200);
    const auto brightness = [](const Sprite& sprite) {
        // The uniform holds a fraction of 255, so 50 is stored as 50 / 255.
        return sprite.getShader()->getUniforms().at("u_brightness") * 255;
    };
    EXPECT_FLOAT_EQ(brightness(first), 50);
    EXPECT_FLOAT_EQ(brightness(second), 200);
    // Cached sprites share one shader, so the later brightness of 200 also applies to the sprite
    // made with 50. setSpriteBrightness gives each sprite its own, which keeps 50 and 200 apart
    // above.
    EXPECT_EQ(cachedDim->getShader(), cachedBright->getShader());
    EXPECT_FLOAT_EQ(brightness(*cachedDim), 200);
}

TEST_F(UiKitTest, TheMusicSwitchIsTheLastWholeIntegerOfItsFile) {
    // The integers are four bytes long, highest byte first, and only a 1 means on; an empty file
    // counts as on too. Eight bytes hold 0 and then 1, so the last one wins. Of seven bytes the
    // final three form no whole integer, which leaves the 0. The s suffix keeps the zero bytes in
    // the strings.
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"\0\0\0\2"s, false}, {"\0\0\0\0\0\0\0\1"s, true}, {"\0\0\0\0\0\0\1"s, false}};
    for (const auto& [content, on] : cases) {
        ASSERT_TRUE(writeFile(writable() / "music.bin", content));
        // A new manager for each case, so that the file is read afresh.
        EXPECT_EQ(MusicManager().isPlayMusic(), on);
    }
    MusicManager().openMusic();
    // Opening replaces the seven bytes left by the last case instead of appending to them.
    EXPECT_EQ(readFile(writable() / "music.bin"), "\0\0\0\1"s);
}

TEST_F(UiKitTest, AnUnwritableMusicSwitchStillHolds) {
    // A directory in the file's place makes writing fail.
    ASSERT_TRUE(createDirectory(writable() / "music.bin"));
    const Subscription lines =
        util::log::lines().connect([&](auto, std::string_view line) { log.emplace_back(line); });
    MusicManager music;
    music.closeMusic();
    // The same manager must remember the switch in memory: no music starts, and the failed write
    // is logged once.
    music.playBattleMusic();
    EXPECT_EQ(Audio::getInstance().getCurrentMusic(), "");
    EXPECT_THAT(log, ElementsAre(HasSubstr("[ERROR]")));
}

// Serves answers that a test sets by path. Requests are handled on the server's side while the
// test may still be adding answers, so the mutex guards the map on both sides.
class NetworkSpriteTest : public WebTest {
protected:
    NetworkSpriteTest() {
        server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            // The match leaves out the leading slash, so answers are stored under bare names. A
            // path without an answer throws.
            std::tie(response.status, response.body) = _answers.at(request.matches[1]);
        });
        // Called last, when the handler is already in place.
        listen();
    }

    void answer(std::string path, int status, std::string body) {
        const std::lock_guard lock(_mutex);
        _answers[std::move(path)] = {status, std::move(body)};
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _answers;
};

TEST_F(NetworkSpriteTest, OnlyAPictureThatArrivedBecomesASprite) {
    const std::string picture = Files::getInstance().readResource("uihelper/Plist.png").value();
    answer("empty", 200, "");
    answer("text", 200, "not a picture");
    // The body is a good picture, so only the status can be the reason to refuse it.
    answer("failed", 500, picture);
    answer("picture", 200, picture);

    std::map<std::string, bool> made;
    for (const char* path : {"empty", "text", "failed", "picture"}) {
        uihelper::loadSpriteFromNetwork(
            url(std::string("/") + path),
            [&made, path](const auto& sprite) { made[path] = !!sprite; });
    }
    pollUntil([&] { return made.size() == 4; });
    // A map is sorted by key, so the order of arrival does not matter.
    EXPECT_THAT(made, ElementsAre(Pair("empty", false), Pair("failed", false),
                                  Pair("picture", true), Pair("text", false)));
}

}  // namespace
