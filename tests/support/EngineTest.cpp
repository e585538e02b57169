/*
 * Builds the engine state for a test and drives it by hand. The constructor sets the clock, the
 * random seed, the paths and the error listeners, and then starts an empty scene. From there time
 * moves as frame() steps the clock and updates the director; waiting, tapping and dragging are all
 * made of such frames.
 */
#include "tests/support/EngineTest.h"

#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/gfx/TextureCache.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;

EngineTest::EngineTest() {
    using namespace std::chrono;
    Context::emplace<Clock>(sys_days(2026y / March / 10) + 4h);
    Context::emplace<Random>(1);
    Files::getInstance().addSearchPath("res");
    Files::getInstance().setWritablePath(writable());

    const auto record = [this](std::string_view error) { _errors.emplace_back(error); };
    _subscriptions.push_back(Errors::getInstance().reported.connect(record));
    _subscriptions.push_back(Errors::getInstance().escaped.connect(record));

    Director::getInstance().replaceScene(create<Scene>());
    Director::getInstance().poll();
}

EngineTest::~EngineTest() {
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineTest::frame() {
    // The clock goes first, so that the update sees the new time.
    Clock::getInstance().advance(FRAME_TIME);
    Director::getInstance().update();
}

void EngineTest::settlePictures() {
    auto& textures = TextureCache::getInstance();
    while (textures.isDecoding()) {
        textures.waitForDecoding();
        frame();
    }
}

void EngineTest::wait(Seconds time) {
    const auto end = Clock::getInstance().now() + time;
    while (Clock::getInstance().now() < end) frame();
}

namespace {

/// When the helpers' last touch ended.
struct LastTouch {
    // Starts one full interval in the past, so that the first touch need not wait even at time
    // zero.
    std::chrono::nanoseconds end{-DOUBLE_TAP_TIME};
};

void noteTouchEnded() {
    Context::get<LastTouch>().end = Clock::getInstance().now();
}

}  // namespace

void EngineTest::waitOutDoubleTap() {
    const auto since = Clock::getInstance().now() - Context::get<LastTouch>().end;
    // With an interval of 0.3 s and a touch that ended 0.1 s ago, frames for another 0.2 s would
    // run.
    if (since < DOUBLE_TAP_TIME) wait(DOUBLE_TAP_TIME - since);
}

void EngineTest::tap(Vec2 point) {
    waitOutDoubleTap();
    TouchDispatcher::getInstance().touchBegan(point);
    TouchDispatcher::getInstance().touchEnded(point);
    noteTouchEnded();
    frame();
}

void EngineTest::tap(const Node& node) {
    tap(node.convertToWorldSpace(node.getContentSize().center()));
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 10;
    waitOutDoubleTap();
    auto& touches = TouchDispatcher::getInstance();
    touches.touchBegan(from);
    for (int step = 1; step <= STEPS; ++step) {
        // Each move gets a frame of its own: step 3 of 10 stands 30% along the way, step 10 at the
        // end.
        touches.touchMoved(from + (to - from) * (static_cast<float>(step) / STEPS));
        frame();
    }
    touches.touchEnded(to);
    noteTouchEnded();
    frame();
}
