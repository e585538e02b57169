#include "engine/gfx/Window.h"
#include "engine/input/TouchDispatcher.h"
#include "shell/activity/ActivityLoader.h"
#include "shell/icon/ButtonSprite.h"
#include "shell/icon/IconChecks.h"
#include "shell/icon/icons.h"
#include "shell/layer/LayerConfig.h"
#include "shell/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

/// What the test's activities and checks did, and what they wait for.
struct Record : engine::Singleton<Record> {
    std::vector<std::string> calls;
    std::vector<Callback<bool>> checks;
    std::function<void()> loaded;
};

class Recording : public AbstractActivity {
    void note(std::string_view what) const {
        Record::getInstance().calls.push_back(fmt::format("{} {}", what, getName()));
    }
    void _create(const ActivityParam&) override { note("create"); }
    void _onStart() override { note("onStart"); }
    void _start() override { note("start"); }
    void destory() override { note("destory"); }
};

struct SlowPanel : Panel {
    static void prepare(std::function<void()> done) { Record::getInstance().loaded = done; }
};

class Opening : public AbstractActivity {
    void _start() override { openPanel<SlowPanel>(); }
};

void askLater(Callback<bool> answer) {
    Record::getInstance().checks.push_back(std::move(answer));
}

constexpr ActivityRow START_UP[] = {activityRow<Recording>("pvpActivity", "pk"),
                                    activityRow<Recording>("statisticsActivity")};
constexpr ActivityRow ON_DEMAND[] = {activityRow<Recording>("houseActivity", "house"),
                                     activityRow<Opening>("packActivity", "jinglin"),
                                     activityRow<Recording>("lostActivity", "nowhere")};
constexpr IconCheckRow CHECKS[] = {{"LgiftbagValidor", askLater}, {"SurveyValidor", askLater}};

class ShellTest : public EngineTest {
protected:
    ShellTest() { start(); }

    static void start() {
        IconChecks::getInstance().init(CHECKS);
        ActivityLoader::init(ON_DEMAND);
        SceneManager::getInstance().startBaseScene();
        BaseActivityManager::getInstance().init(START_UP);
        frame();
    }

    static void tearDown() {
        SceneManager::getInstance().destory();
        BaseActivityManager::getInstance().destory();
        BaseNodeManager::getInstance().destory();
    }

    static AbstractIcon& icon(std::string_view name) { return *BaseNodeManager::getIcon(name); }
    std::vector<std::string> takeCalls() { return std::exchange(record.calls, {}); }

    Record& record = Record::getInstance();
    engine::TouchDispatcher& touches = engine::TouchDispatcher::getInstance();
};

TEST_F(ShellTest, ANewLoginRebuildsTheTownAndItsActivities) {
    EXPECT_THAT(takeCalls(),
                ElementsAre("create pvpActivity", "onStart pvpActivity",
                            "create statisticsActivity", "onStart statisticsActivity"));
    const IconHandle old = BaseNodeManager::getIcon("house");
    tearDown();
    tap(Vec2(1010, 260));
    EXPECT_THAT(takeCalls(), ElementsAre("destory pvpActivity", "destory statisticsActivity"));

    engine::Context::reset<engine::Window>();
    engine::Context::emplace<engine::Window>(engine::WindowOptions{.size = {1800, 1080}});
    CoordinateController::getInstance().setVirtualWin(1280, 720);
    start();
    frame();
    EXPECT_EQ(old.lock(), nullptr);
    EXPECT_NEAR(icon("house").getPosition().x, 1010 - 40, 0.5);
    EXPECT_NEAR(icon("shouhui").getPosition().x, 1200 - 55, 0.5);
}

TEST_F(ShellTest, ACheckedIconShowsOnlyOnYesAndOnlyInItsOwnTown) {
    const auto stale = std::exchange(record.checks, {});
    tearDown();
    for (const auto& answer : stale) answer(true);
    EXPECT_EQ(scene().seek("survey"), nullptr);

    start();
    ASSERT_EQ(record.checks.size(), 2);
    EXPECT_FALSE(icon("survey").isShow());
    // The sort has the survey ask first.
    record.checks[0](true);
    record.checks[0](true);
    record.checks[1](false);
    EXPECT_EQ(icon("survey").getPosition(), Vec2(1225, 424));
    EXPECT_FALSE(icon("lgiftbag").isShow());
}

TEST_F(ShellTest, OnlyATouchThatEndsNearItsStartOpensAndTheLookAlwaysReturns) {
    const Vec2 at = icon("house").getPosition();
    const auto press = [&](const std::function<void()>& end) {
        takeCalls();
        wait(engine::DOUBLE_TAP_TIME);
        touches.touchBegan(at);
        EXPECT_EQ(icon("house").getChildren().size(), 2);
        end();
        EXPECT_EQ(icon("house").getChildren().size(), 1);
        EXPECT_EQ(icon("house").getChildren()[0]->getOpacity(), 255);
        return !takeCalls().empty();
    };
    EXPECT_FALSE(press([&] { touches.touchCancelled(); }));
    EXPECT_FALSE(press([&] { touches.touchEnded(at + Vec2(21, 0)); }));
    EXPECT_TRUE(press([&] { touches.touchEnded(at + Vec2(20, 20)); }));
}

TEST_F(ShellTest, AnIconIsLockedForThreeSecondsOrUntilItsPanelIsOpen) {
    takeCalls();
    wait(2.8s);
    tap(icon("pk").getPosition());
    EXPECT_THAT(takeCalls(), ElementsAre());
    wait(0.3s);
    tap(icon("pk").getPosition());
    EXPECT_THAT(takeCalls(), ElementsAre("start pvpActivity"));

    tap(icon("jinglin").getPosition());
    EXPECT_FALSE(icon("jinglin").isEnabled());
    std::exchange(record.loaded, nullptr)();
    EXPECT_TRUE(icon("jinglin").isEnabled());
}

TEST_F(ShellTest, TheLoaderSharesStartUpActivitiesAndMakesTheOthersAnew) {
    const auto load = ActivityLoader::loadActivity;
    takeCalls();
    EXPECT_EQ(load("pvpActivity"), load("pvpActivity"));
    EXPECT_NE(load("houseActivity"), load("houseActivity"));
    EXPECT_THAT(takeCalls(), ElementsAre("create houseActivity", "create houseActivity"));
    EXPECT_EQ(load("HouseActivity"), nullptr);
}

TEST_F(ShellTest, FaultsInTheTablesAreNamed) {
    const auto fails = [](const char* text) { return ThrowsMessage<std::exception>(StrEq(text)); };
    EXPECT_THAT([] { ActivityLoader::loadActivity("lostActivity"); },
                fails("icon can't be nil:nowhere"));
    EXPECT_THAT([] { IconManager(ClosedLayerConfig, scene()); }, fails("icon is exist:house"));
    EXPECT_THAT([] { AbstractLayer::create<ActivityLayer>({"base_topLayer"}); },
                fails("layer is exist:base_topLayer"));
    EXPECT_THAT([] { SceneManager::getInstance().pushScene("shop"); },
                fails("scene init error:shop"));
}

TEST_F(ShellTest, ABadgeComesOnceAndGoesOnce) {
    int changes = 0;
    for (const auto state : {IconState::prompt, IconState::finish}) {
        for (const auto* name : {"pk", "pk", "voice"}) {
            icon(name).updateIcon(state, [&] { ++changes; });
        }
        EXPECT_EQ(icon("pk").getPromptSprite() != nullptr, state == IconState::prompt);
    }
    EXPECT_EQ(changes, 2);
}

TEST_F(ShellTest, AGroupHandsOutSlotsAndWatchesItsSpecialIcons) {
    std::vector<IconRow> rows(HudLayerConfig.icons.begin(), HudLayerConfig.icons.begin() + 4);
    for (int priority = 2; IconRow & row : rows) {
        row.param.position.reset();
        row.param.priority = priority--;
    }
    rows[0].param.isSpecialIcon = true;
    tearDown();
    record.checks.clear();
    const auto manager = IconManager::create<HudManager>({rows, HudLayerConfig.data}, scene());

    // The last row takes no slot; the hidden survey does.
    const float slot = icon("qiandao").getContentSize().width + 20;
    EXPECT_EQ(icon("qiandao").getPosition(), Vec2(1225, 55));
    for (const bool visible : {true, false, true}) {
        frame();
        record.checks.back()(visible);
        EXPECT_EQ(icon("lgiftbag").isShow(), visible);
        EXPECT_EQ(icon("lgiftbag").getPosition(), Vec2(1225 - 2 * slot, 55));
    }
}

TEST_F(ShellTest, AHoldButtonFiresOnceAndOnlyWhenHeld) {
    auto& button = scene().add<ButtonSprite>(ResLoader::loadCSBPicture("hud/props1.csb"), "props");
    std::string heard;
    button.addOnClickListener([&] { heard += "down "; });
    button.addOnClickEndListener([&] { heard += "up"; });
    for (const auto time : {0.2s, 1.0s}) {
        wait(engine::DOUBLE_TAP_TIME);
        touches.touchBegan({5, 5});
        wait(time);
        touches.touchEnded({5, 5});
    }
    EXPECT_EQ(heard, "down up");
}

}  // namespace
