#include "engine/Director.h"

#include <thread>

#include "engine/Errors.h"
#include "engine/Scheduler.h"
#include "engine/gfx/Window.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

/// A flood from outside waits for the next frame instead of freezing the screen.
constexpr int MAX_EVENTS_PER_POLL = 256;
/// What one poller delivers may give an earlier one something to deliver, as a reply gives the
/// updater an event: another pass lets that happen within the frame.
constexpr int MAX_PASSES = 3;

}  // namespace

void Director::replaceScene(ScenePtr scene) {
    _changes.emplace_back([this, scene = std::move(scene)] {
        changeScenes(_stack.empty() ? 0 : _stack.size() - 1, scene);
    });
}

void Director::pushScene(ScenePtr scene) {
    _changes.emplace_back([this, scene = std::move(scene)] { changeScenes(_stack.size(), scene); });
}

void Director::popScene() {
    _changes.emplace_back([this] {
        if (_stack.size() > 1) changeScenes(_stack.size() - 1, nullptr);
    });
}

void Director::popToRootScene() {
    _changes.emplace_back([this] {
        if (_stack.size() > 1) changeScenes(1, nullptr);
    });
}

void Director::afterSceneChange(std::function<void()> callback) {
    _changes.push_back(std::move(callback));
}

/// Keeps the lowest `keep` scenes and puts `top`, if any, on them.
void Director::changeScenes(std::size_t keep, ScenePtr top) {
    const ScenePtr former = _stack.empty() ? nullptr : _stack.back();
    const std::vector leaving(_stack.rbegin(), _stack.rend() - std::ptrdiff_t(keep));
    _stack.resize(keep);
    if (top) _stack.push_back(std::move(top));

    if (former) former->setRunning(false);
    for (const ScenePtr& scene : leaving) {
        scene->notifyRemoved();
        releaseLater(scene);
    }
    if (Scene* running = getRunningScene()) running->setRunning(true);
    // What loaded before the first scene is not time that its actions should leap over.
    if (!_lastUpdate && !_stack.empty()) _lastUpdate = _clock.now();
}

void Director::applyChanges() {
    while (!_changes.empty()) {
        const auto change = std::move(_changes.front());
        _changes.pop_front();
        callSafely(change);
    }
}

Subscription Director::addPoller(Poller poller) {
    auto owned = std::make_shared<Poller>(std::move(poller));
    _pollers.push_back(owned);
    return Subscription([owned] {});  // The handle is the poller's only owner.
}

bool Director::poll() {
    applyChanges();
    std::erase_if(_pollers, [](const auto& poller) { return poller.expired(); });
    int events = 0;
    for (int pass = 0, before = -1; pass < MAX_PASSES && events > before; ++pass) {
        before = events;
        // By index, because an event may add a poller.
        for (std::size_t i = 0; i < _pollers.size(); ++i) {  // NOLINT(modernize-loop-convert)
            for (int count = 0; count < MAX_EVENTS_PER_POLL; ++count) {
                const auto poller = _pollers[i].lock();
                bool delivered = poller != nullptr;  // Also when the event's handler throws.
                if (poller) callSafely([&] { delivered = (*poller)(); });
                if (!delivered) break;
                ++events;
                applyChanges();
            }
        }
    }
    return events > 0;
}

void Director::update() {
    poll();
    Scheduler::getInstance().update();
    animate();
    applyChanges();
    TouchDispatcher::getInstance().update();
    releaseObjects();
}

void Director::stopAnimation() {
    if (!std::exchange(_animating, false)) return;
    _stoppedAt = _clock.now();
    Scheduler::getInstance().pause();
}

void Director::startAnimation() {
    if (std::exchange(_animating, true)) return;
    if (_lastUpdate) *_lastUpdate += _clock.now() - _stoppedAt;
    Scheduler::getInstance().resume();
}

void Director::animate() {
    const auto now = _clock.now();
    const Seconds elapsed = now - std::exchange(_lastUpdate, now).value_or(now);
    if (Scene* scene = getRunningScene()) scene->collectAnimated(_animated);
    for (const NodePtr& node : _animated) node->animate(elapsed);
    _animated.clear();
}

void Director::releaseObjects() {
    // A destructor may release further objects.
    while (!_released.empty()) std::exchange(_released, {});
}

void Director::draw() {
    Window::getInstance().render(getRunningScene());
}

void Director::run() {
    Window& window = Window::getInstance();
    const Subscription closing = window.closeRequested.connect([this] { end(); });

    using Time = std::chrono::time_point<std::chrono::steady_clock, Seconds>;
    Time nextFrame = std::chrono::steady_clock::now();
    while (!_ended) {
        runFrame();
        nextFrame = std::max<Time>(nextFrame + _frameTime, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Director::runFrame() {
    callSafely(&Window::pumpEvents, Window::getInstance());
    if (_animating) {
        update();
    } else {
        poll();
    }
    draw();
}

void Director::shutdown() {
    changeScenes(0, nullptr);
    std::exchange(_changes, {});
    releaseObjects();
}

}  // namespace engine
