/*
 * Checks touches, the double-tap rule, actions, timers, scene changes and the order of shutdown.
 * The fixture's helpers build nodes whose listeners write their names to one log, and the tests
 * compare that log with the expected order. Touches go straight to the dispatcher, while time
 * moves through the test clock by wait(), frame() or a direct advance. Scene changes are requested
 * first and take effect later, at a poll or a frame, so several tests look at the state in
 * between.
 */
#include <cmath>

#include "engine/Errors.h"
#include "engine/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::action;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Kind {
    /// Whether it acts on a tap, or only takes the touch as a backdrop does.
    bool taps = true;
    // If set, a quick second touch arrives like a first one, without the mark that it is a repeat.
    bool hearsRepeats = false;
};

class SceneTest : public EngineTest {
protected:
    /// A node that claims every touch and logs what it hears under its name.
    Node& listening(Node& parent, const std::string& name, int zOrder, bool swallows = false) {
        // It has no size and its listener no hit test, so it takes a touch at any point. The
        // parent owns it.
        Node& node = parent.addChild(create<Node>(), zOrder);
        node.addTouchListener(logging(name, swallows));
        return node;
    }

    /// A swallowing control with a hit test of its own, whose taps are logged.
    Node& control(Node& parent, const std::string& name, Rect area, Kind kind = {},
                  int zOrder = 0) {
        Node& node = parent.addChild(create<Node>(), zOrder);
        node.setPosition(area.origin());
        node.setContentSize(area.size());
        TouchListener listener = logging(name, true);
        listener.onBegan = [=, this](const Touch& touch) {
            // The log tells a repeat from a first touch by the added word; the comma then returns
            // true, which claims the touch.
            return log.push_back(touch.again ? name + " again" : name), true;
        };
        // The node is captured by reference here and below: the listener is attached to it, and
        // holding it by shared pointer would keep it alive.
        listener.hits = [&node](Vec2 location) {
            return node.isVisibleInTree() && node.contains(location);
        };
        listener.onEnded = [=, this, &node](const Touch& touch) {
            log.push_back(name + " end");
            // True means that the touch was used as a tap, which is what makes it the first of a
            // possible double tap. A backdrop, a repeat, or a finger lifted outside the control
            // gives false.
            return kind.taps && !touch.again && node.contains(touch.location);
        };
        listener.hearsRepeats = kind.hearsRepeats;
        node.addTouchListener(std::move(listener));
        return node;
    }

    TouchListener logging(const std::string& name, bool swallows = false) {
        return {.onBegan = [=, this](const Touch&) { return log.push_back(name), true; },
                .onEnded = [=, this](const Touch&) { return log.push_back(name + " end"), true; },
                .onCancelled = [=, this](const Touch&) { log.push_back(name + " cancel"); },
                .swallows = swallows};
    }

    Action note(const std::string& text) {
        return call([=, this] { log.push_back(text); });
    }

    std::vector<std::string> log;
    Director& director = Director::getInstance();
    TouchDispatcher& touches = TouchDispatcher::getInstance();
};

TEST_F(SceneTest, TouchesGoFromFrontToBackUntilOneIsSwallowed) {
    listening(scene(), "covered", -1);
    Node& panel = listening(scene(), "panel", 0);
    listening(panel, "behind", -1, true);
    listening(panel, "top", 1);
    listening(panel, "older", 0);
    listening(panel, "newer", 0);
    // Listeners without a node are ordered by number: one below 0 hears before the scene, one
    // above 0 after it. They hear as long as the subscription lives.
    const Subscription early = touches.addListener(logging("early"), -1);
    const Subscription late = touches.addListener(logging("late"), 1);

    touches.touchBegan({1, 1});
    // Children at 0 or above come before their parent, and among equals the newer first, as it is
    // drawn on top. "behind" lies under its panel and swallows the touch, so "covered" and "late"
    // hear nothing.
    EXPECT_THAT(log, ElementsAre("early", "top", "newer", "older", "panel", "behind"));
}

TEST_F(SceneTest, ASecondTapReachesWhatStoodThereUnmovedAndUncoveredWhenTheFirstBegan) {
    // A row of three controls on a dialog; the middle one is tapped first.
    struct Row {
        Node& dialog;
        Node& left;
        Node& middle;
        Node& right;
    };
    const auto build = [&] {
        // The backdrop and the dialog take touches over the whole screen, so a touch that misses
        // the row does not fall through to the scene.
        Node& backdrop = control(scene(), "backdrop", {0, 0, 1280, 720}, {.taps = false});
        Node& dialog = control(backdrop, "dialog", {0, 0, 1280, 720}, {.taps = false});
        return Row{dialog, control(dialog, "left", {0, 0, 40, 40}),
                   control(dialog, "middle", {40, 0, 40, 40}),
                   control(dialog, "right", {80, 0, 40, 40})};
    };
    // A null function means that nothing is changed at that moment. The first tap is at {60, 10}
    // in each case; an empty list means that the second reaches no one.
    const struct {
        const char* what;
        std::function<void(Row&)> beforeFirst;
        std::function<void(Row&)> afterFirst;
        Vec2 second;
        std::chrono::milliseconds after;
        std::vector<std::string> reached;
    } cases[] = {
        {"the control itself, which may hold but not tap",
         nullptr,
         nullptr,
         {62, 10},
         100ms,
         {"middle again"}},
        {"its neighbour", nullptr, nullptr, {90, 10}, 100ms, {"right"}},
        {"itself, once the time is out", nullptr, nullptr, {62, 10}, DOUBLE_TAP_TIME, {"middle"}},
        {"too far for a double tap",
         nullptr,
         nullptr,
         {60, 10 + DOUBLE_TAP_RADIUS + 1},
         100ms,
         {"dialog"}},
        {"what the reply put in its place",
         nullptr,
         [&](Row& row) {
             row.middle.removeFromParent();
             control(row.dialog, "new", {40, 0, 40, 40});
         },
         {62, 10},
         100ms,
         {}},
        {"a neighbour that moved into its place",
         nullptr,
         [](Row& row) {
             row.middle.removeFromParent();
             row.right.setPosition({40, 0});
         },
         {62, 10},
         100ms,
         {}},
        {"what its closing uncovered",
         [&](Row&) {
             control(scene(), "under", {0, 0, 1280, 720}, {}, -1);
         },
         [](Row& row) { row.dialog.getParent()->removeFromParent(); },
         {62, 10},
         100ms,
         {}},
        {"a neighbour that the first tap showed",
         [](Row& row) { row.right.setVisible(false); },
         [](Row& row) { row.right.setVisible(true); },
         {90, 10},
         100ms,
         {}},
    };
    for (const auto& each : cases) {
        Row row = build();
        // What is changed here belongs to the state in which the first touch begins; what
        // afterFirst does stands for the game's reply to it.
        if (each.beforeFirst) each.beforeFirst(row);
        touches.touchBegan({60, 10});
        touches.touchEnded({60, 10});
        if (each.afterFirst) each.afterFirst(row);
        log.clear();

        // A delay of exactly DOUBLE_TAP_TIME is already outside the window, as the third case
        // shows.
        Clock::getInstance().advance(each.after);
        touches.touchBegan(each.second);
        EXPECT_EQ(log, each.reached) << each.what;
        // Lets go of the second touch before its node is removed, so that no cancel is logged in
        // the next case.
        touches.touchCancelled();
        scene().removeAllChildren();
        frame();
        // Long enough that the first tap of the next case is not taken for the second of this one.
        Clock::getInstance().advance(1s);
    }
}

TEST_F(SceneTest, OnlyATouchThatAControlTookAsATapIsTheFirstOfADoubleTap) {
    Node& button = control(scene(), "button", {100, 0, 40, 40});
    control(scene(), "backdrop", {0, 0, 1280, 720}, {.taps = false}, -1);
    // A miss, a touch that slid off the button, and a retry at once.
    touches.touchBegan({90, 10});
    touches.touchEnded({90, 10});
    touches.touchBegan({110, 10});
    touches.touchEnded({150, 10});
    log.clear();
    touches.touchBegan({110, 10});
    touches.touchEnded({110, 10});
    // No time has passed since the two touches before, yet this is a plain first tap: the backdrop
    // does not act on taps, and the slide ended at 150, outside the button's 100 to 140.
    EXPECT_THAT(log, ElementsAre("button", "button end"));
    // It hears its own quick second as one that is no tap, and so a third, unless it hears repeats.
    log.clear();
    for (int again = 0; again < 2; ++again) {
        touches.touchBegan({112, 10});
        touches.touchEnded({112, 10});
    }
    // The repeats count for the rule as well, otherwise the third touch would come as a fresh tap.
    EXPECT_THAT(log, ElementsAre("button again", "button end", "button again", "button end"));
    Clock::getInstance().advance(DOUBLE_TAP_TIME);
    // Changes the listener in place; the next touch already goes by it.
    button.getTouchListeners().front()->hearsRepeats = true;
    touches.touchBegan({110, 10});
    touches.touchEnded({110, 10});
    log.clear();
    touches.touchBegan({112, 10});
    EXPECT_THAT(log, ElementsAre("button"));
}

TEST_F(SceneTest, ATouchThatTheRuleRefusedLeavesTheNextToTheSameRule) {
    Node& go = control(scene(), "go", {0, 0, 40, 40});
    touches.touchBegan({10, 10});
    touches.touchEnded({10, 10});
    // The reply puts a stop in its place; however long a quick run of touches goes on, none
    // reaches it.
    go.removeFromParent();
    control(scene(), "stop", {0, 0, 40, 40});
    log.clear();
    for (int touch = 0; touch < 5; ++touch) {
        // Each refused touch starts the time afresh. Counted from the first tap alone, the fifth
        // would come a full second later and get through.
        Clock::getInstance().advance(200ms);
        touches.touchBegan({12, 10});
        touches.touchEnded({12, 10});
    }
    EXPECT_THAT(log, testing::IsEmpty());
    // A pause ends the run.
    Clock::getInstance().advance(DOUBLE_TAP_TIME);
    touches.touchBegan({12, 10});
    EXPECT_THAT(log, ElementsAre("stop"));
}

TEST_F(SceneTest, WhatTakesNoTouchThereCoversNothingFromASecondTap) {
    control(scene(), "cell", {0, 0, 100, 100}, {.hearsRepeats = true});
    // A switched-off button over the cell, and a list whose row is scrolled out of sight there.
    Widget& off = scene().add<Widget>();
    // Lies over the cell from the same corner, but takes no touch while it is disabled.
    off.setContentSize({100, 100});
    off.setEnabled(false);
    Node& list = scene().addChild(create<Node>(), 1);
    list.setContentSize({100, 100});
    list.setPosition({200, 0});
    list.setClipping(true);
    // At -200 in a list that stands at 200, the row lies exactly over the cell, outside the area
    // its list shows.
    Node& row = control(list, "row", {-200, 0, 100, 100});
    row.getTouchListeners().front()->hits = [&](Vec2 location) {
        // Replaces the plain hit test, which knows nothing of clipping and would claim the touch.
        return row.contains(location) && !row.isClippedAt(location);
    };
    for (int tap = 0; tap < 2; ++tap) {
        touches.touchBegan({10, 10});
        touches.touchEnded({10, 10});
        Clock::getInstance().advance(100ms);
    }
    // The cell counts as uncovered when the first tap began, so the second gets through; it comes
    // as a plain touch because the cell hears repeats.
    EXPECT_THAT(log, ElementsAre("cell", "cell end", "cell", "cell end"));
}

TEST_F(SceneTest, ANodeThatRefusesTouchesLetsThemFallToWhatIsBelowIt) {
    Node& backdrop = listening(scene(), "backdrop", 0, true);
    Node& panel = listening(backdrop, "panel", 0, true);
    listening(panel, "button", 0, true);
    panel.refuseTouches();
    touches.touchBegan({1, 1});
    // The refusal holds for what is inside the panel too: the button would have come first and
    // swallowed the touch.
    EXPECT_THAT(log, ElementsAre("backdrop"));
}

TEST_F(SceneTest, ANodeKeepsItsTouchWhenReparentedAndLosesItWhenRemoved) {
    Node& removed = listening(scene(), "removed", 0);
    Node& moved = listening(removed, "moved", 0);
    touches.touchBegan({1, 1});
    log.clear();

    // Moved before its old parent is removed, or it would go with it. The shared pointer keeps it
    // alive while it changes hands.
    scene().addChild(moved.shared_from_this());
    removed.removeFromParent();
    frame();
    touches.touchEnded({1, 1});
    // The removed node is told that its touch is over, while the moved one still hears the end.
    EXPECT_THAT(log, ElementsAre("removed cancel", "moved end"));
}

TEST_F(SceneTest, ACallbackMayRemoveItsOwnNode) {
    Node& node = scene().add<Node>();
    const std::weak_ptr watch = node.weak_from_this();
    // The call reads the node after removeSelf() has taken it out of the scene, so the node has to
    // live until the running sequence is done.
    node.runAction(sequence(removeSelf(), call([&] { log.push_back(node.getName() + "alive"); })));
    node.runAction(note("stopped"));
    frame();
    // The second action of the same node ends with the removal and does not get its turn.
    EXPECT_THAT(log, ElementsAre("alive"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
    scene().runAction(call([&] { scene().child("missing"); }));
    // Runs in the same frame as the failing action, after it, and must not suffer from the
    // exception.
    scene().runAction(note("next"));
    wait(0.1s);

    // A listener told of the escape that fails in turn is not told of its own failure.
    const Subscription failing =
        Errors::getInstance().escaped.connect([](auto) { throw std::runtime_error("again"); });
    Signal<> signal;
    const Subscription first = signal.connect([] { throw std::runtime_error("first"); });
    const Subscription second = signal.connect([&] { log.emplace_back("second"); });
    signal.emit();
    EXPECT_THAT(log, ElementsAre("next", "second"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"missing\""), "first"));
}

TEST_F(SceneTest, PointsConvertThroughAnchorScaleAndClockwiseRotation) {
    Node& node = scene().add<Node>();
    node.setContentSize({100, 40});
    node.setAnchorPoint({0.5, 0.5});
    node.setPosition({200, 200});
    node.setScale({-2, 1});
    node.setRotation(90);
    // The point is 50 to the right of the anchor. The scale makes that -100, and a quarter turn
    // clockwise carries it to 100 above, so y is 200 + 100.
    EXPECT_NEAR(node.convertToWorldSpace({100, 20}).y, 300, 0.01);
    // After the quarter turn the height of 40 lies along x. The node covers x from 180 to 220 and
    // y from 100 to 300, which decides the two points below.
    EXPECT_NEAR(node.getBoundingBox().width, 40, 0.01);
    EXPECT_TRUE(node.contains({215, 105}));
    EXPECT_FALSE(node.contains({225, 200}));
    node.setScale(0);
    // A scale of 0 cannot be reversed to find the point inside the node, so it contains nothing,
    // not even its own anchor.
    EXPECT_FALSE(node.contains({200, 200}));
}

TEST_F(SceneTest, AbuttingNodesShareNoPoint) {
    Node& left = scene().add<Node>();
    left.setContentSize({640, 100});
    Node& right = scene().add<Node>();
    right.setContentSize({640, 100});
    right.setPosition({640, 0});
    for (const Vec2 point : {Vec2{640, 50}, Vec2{639.9f, 50}, Vec2{0, 0}, Vec2{1279.9f, 99.9f}}) {
        // Exactly one of the two has each point. The left and bottom edges belong to a node, the
        // right and top ones do not, so 640 goes to the right node.
        EXPECT_NE(left.contains(point), right.contains(point)) << point.x << ", " << point.y;
    }
    EXPECT_FALSE(right.contains({1280, 50}));
    EXPECT_FALSE(left.contains({10, 100}));
}

TEST_F(SceneTest, ActionsCarryLeftoverTimeAndReverse) {
    Node& node = scene().add<Node>();
    const Action out = sequence(moveBy(1s, {100, 0}),
                                parallel(scaleBy(1s, 2), moveBy(0.5s, {0, 10}), fadeBy(1s, -100)));
    node.runAction(sequence(out, out.reverse(), note("back")));
    // Runs beside the first action on the same opacity; both fades are relative, so their effects
    // add up.
    node.runAction(sequence(delay(1s), fadeBy(1s, -50), fadeBy(1s, 50)));

    Clock::getInstance().advance(1500ms);
    // One step of 1.5 seconds has to finish the first move and hand the half second left to the
    // parallel part.
    director.update();
    EXPECT_EQ(node.getPosition(), Vec2(100, 10));
    EXPECT_FLOAT_EQ(node.getScale().x, 1.5);
    // Half of the fade by 100 and half of the fade by 50.
    EXPECT_EQ(node.getOpacity(), 255 - 50 - 25);
    wait(2.5s);
    EXPECT_NEAR(node.getPosition().x, 0, 0.01);
    EXPECT_NEAR(node.getScale().x, 1, 0.001);
    // Both pairs of fades cancel exactly, with no loss from the values in between.
    EXPECT_EQ(node.getOpacity(), 255);
    EXPECT_THAT(log, ElementsAre("back"));
}

TEST_F(SceneTest, ACoveredSceneWaitsWhileTimersGoOn) {
    Scene& bottom = scene();
    bottom.runAction(sequence(delay(1s), note("action")));
    Scheduler::getInstance().schedule([&] { log.emplace_back("timer"); }, 1s, 2);
    director.pushScene(create<Scene>());
    // pushScene() is a request; the old scene runs until the next turn.
    EXPECT_EQ(&scene(), &bottom);

    wait(3s);
    // The timer, limited to two runs, belongs to no scene and used them up. The action of the
    // covered scene has not moved in three seconds.
    EXPECT_THAT(log, ElementsAre("timer", "timer"));
    // Pushed and dropped again in one turn, together with the scene that was waiting above the
    // root.
    director.pushScene(create<Scene>());
    director.popToRootScene();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("timer", "timer", "action"));
}

TEST_F(SceneTest, StoppedAnimationGoesOnFromWhereItStood) {
    Node& node = scene().add<Node>();
    node.runAction(moveBy(2s, {100, 0}));
    Scheduler& scheduler = Scheduler::getInstance();
    scheduler.schedule([&] { log.emplace_back("before"); }, 1s, 1);
    wait(0.5s);

    director.stopAnimation();
    scheduler.schedule([&] { log.emplace_back("meanwhile"); }, 0.3s, 1);
    Clock::getInstance().advance(5s);
    director.startAnimation();
    wait(0.45s);
    // Counted from the restart, "meanwhile" was due at 0.3 and "before" at 0.5, the half second it
    // had left. The 5 seconds of standstill count for neither.
    EXPECT_THAT(log, ElementsAre("meanwhile"));
    wait(0.1s);
    EXPECT_THAT(log, ElementsAre("meanwhile", "before"));
    // It has moved for 0.5 + 0.45 + 0.1 = 1.05 of its 2 seconds.
    EXPECT_NEAR(node.getPosition().x, 52.5, 1);
}

/// Notes, as it enters and leaves, which scene is running by then.
class NoticingScene : public Scene {
public:
    NoticingScene(std::string name, std::vector<std::string>& log) : _log(log) {
        setName(std::move(name));
    }

protected:
    void onEnter() override { note("enters"); }
    void onExit() override { note("leaves"); }

private:
    void note(std::string_view what) {
        // Asks the director and not the scene itself, because the test is about what the director
        // says at this moment.
        const Scene* running = Director::getInstance().getRunningScene();
        _log.push_back(
            fmt::format("{} {} under {}", getName(), what, running ? running->getName() : "none"));
    }

    // Has to outlive the scene, whose exit still writes to it.
    std::vector<std::string>& _log;
};

TEST_F(SceneTest, SceneNoticesComeWhenTheNewSceneIsRunning) {
    director.replaceScene(create<NoticingScene>("a", log));
    director.poll();
    director.pushScene(create<NoticingScene>("b", log));
    director.poll();
    director.popScene();
    director.poll();
    // The running scene is exchanged before either notice: "a" leaves when "b" is already running,
    // and the one that leaves is told first.
    EXPECT_THAT(log, ElementsAre("a enters under a", "a leaves under b", "b enters under b",
                                 "b leaves under a", "a enters under a"));
    director.replaceScene(create<Scene>());  // Before the log goes.
    director.poll();
}

TEST_F(SceneTest, ASceneChangeTakesEffectBeforeTheNextEvent) {
    const auto next = create<Scene>();
    std::vector<bool> onNext;
    const Subscription polling = director.addPoller([&] {
        // A poller that returns true is asked again in the same poll, so the second answer has to
        // be false or the poll would not end.
        if (onNext.size() == 2) return false;
        onNext.push_back(next->isRunning());
        // Asked for during the first event. The change is made before the poller's next call, so
        // the second entry is true.
        if (onNext.size() == 1) director.replaceScene(next);
        return true;
    });
    director.poll();
    EXPECT_THAT(onNext, ElementsAre(false, true));
}

TEST_F(SceneTest, ATimerMayEndItselfAndItsSuccessorWaitsAFrame) {
    Scheduler& scheduler = Scheduler::getInstance();
    Subscription timer;
    timer = Scheduler::scoped(scheduler.schedule(
        [&] {
            // Ends the timer from inside its own callback, which still uses its captures in the
            // lines below; the scheduler must keep the function until it returns.
            timer.reset();
            scheduler.schedule([&] { log.emplace_back("second"); }, 0s, 1);
            log.emplace_back("first");
        },
        0s));
    frame();
    // The new timer is due at once but waits for the next frame; otherwise a timer that keeps
    // adding another would hold up the frame.
    EXPECT_THAT(log, ElementsAre("first"));
    wait(1s);
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(SceneTest, AnIntervalFromOutsideIsKeptInBounds) {
    const struct {
        double seconds;
        // What is not a number or lies below 0 runs at once. 1e300 seconds is more than a clock
        // can count and must not wrap round to a time already past.
        bool runs;
    } cases[] = {{std::nan(""), true}, {-1, true}, {1e300, false}};
    for (const auto& each : cases) {
        bool ran = false;
        // Ends with the round, before ran does, so the timer that is still waiting cannot write to
        // a dead variable.
        const auto timer = Scheduler::scoped(
            Scheduler::getInstance().schedule([&] { ran = true; }, Seconds(each.seconds), 1));
        wait(0.1s);
        EXPECT_EQ(ran, each.runs) << each.seconds;
    }
}

TEST_F(SceneTest, ATimersHandleCannotEndATimerOfALaterScheduler) {
    Subscription former = Scheduler::scoped(Scheduler::getInstance().schedule([] {}, 1s));
    Context::reset<Scheduler>();
    Scheduler::getInstance().schedule([&] { log.emplace_back("later"); }, 0s, 1);
    // The new scheduler may number its timers from the start, so the old handle could match this
    // one; it must do nothing once its own scheduler is gone.
    former.reset();
    frame();
    EXPECT_THAT(log, ElementsAre("later"));
}

/// Tells, as it dies, whether the context's other objects are still there.
struct Witness {
    std::string name;
    std::vector<std::string>& log;

    // Defined further down, as it needs Ledger to be complete.
    ~Witness();
};

/// Made after the rest, so destroyed before them.
struct Ledger : Singleton<Ledger> {
    explicit Ledger(std::vector<std::string>& log) : log(log) {}
    ~Ledger() { log.emplace_back("ledger destroyed"); }

    std::vector<std::string>& log;
};

Witness::~Witness() {
    log.push_back(name + (Context::find<Ledger>() ? " before" : " after") + " the ledger");
}

class WitnessingNode : public Node {
public:
    explicit WitnessingNode(std::vector<std::string>& log) : _witness{"scene removed", log} {}

protected:
    void onRemoved() override { _witness.log.emplace_back("removed"); }

private:
    Witness _witness;
};

// Without the fixture, because the test has to end a context of its own and look at the log
// afterwards.
TEST(ContextTest, ShutdownClosesScenesAndDropsTimersBeforeAnythingIsDestroyed) {
    // Outside the block, as the objects write to it while the context is destroyed.
    std::vector<std::string> log;
    {
        const Context context;
        Context::emplace<Clock>(WallTime{});
        // This pointer goes at the end of the block before the context does, so the director is
        // then the last to hold the scene.
        const auto scene = create<Scene>();
        scene->add<WitnessingNode>(log);
        Director::getInstance().replaceScene(scene);
        Director::getInstance().poll();
        // The function may be copied on its way into the scheduler. The copies share one witness,
        // so its end is logged once, when the last of them is dropped.
        Scheduler::getInstance().schedule(
            [witness = std::make_shared<Witness>("timer dropped", log)] { ADD_FAILURE(); }, 0s);
        Context::emplace<Ledger>(log);
    }
    // The timers go first, then the scene is taken down, with its node told before it dies, and
    // the context's own objects come last.
    EXPECT_THAT(log, ElementsAre("timer dropped before the ledger", "removed",
                                 "scene removed before the ledger", "ledger destroyed"));
}

}  // namespace
