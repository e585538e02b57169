// Runs the frame loop and keeps the stack of scenes.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Subscription.h"
#include "engine/scene/Node.h"

namespace engine {

using ScenePtr = std::shared_ptr<Scene>;

class Director : public Singleton<Director> {
public:
    /// Delivers at most one event from outside (a socket, HTTP, a decoded picture) and says
    /// whether there was one.
    using Poller = std::function<bool()>;

    // A change of scene takes effect between frames, and before the next event from outside.

    /// Replaces the top scene, or runs the first.
    void replaceScene(ScenePtr scene);
    void pushScene(ScenePtr scene);
    /// The bottom scene is never popped.
    void popScene();
    /// Also undoes a push that has not taken effect yet.
    void popToRootScene();

    /// Null before the first scene. Inside enter and exit notices it is already the new one.
    Scene* getRunningScene() const { return _stack.empty() ? nullptr : _stack.back().get(); }
    /// From the bottom up.
    const std::vector<ScenePtr>& getScenes() const { return _stack; }

    /// Calls back once the scene changes asked for so far have taken effect.
    void afterSceneChange(std::function<void()> callback);

    /// The poller is called for as long as the handle is kept.
    Subscription addPoller(Poller poller);
    /// Keeps an object alive to the end of the frame.
    void releaseLater(std::shared_ptr<void> object) { _released.push_back(std::move(object)); }

    /// Runs frames in real time, sleeping between them, until `end`.
    void run();
    /// One frame as `run` makes it: events, an update (or only a poll while animation is
    /// stopped), the drawing.
    void runFrame();
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    void setFrameRate(int framesPerSecond) { _frameTime = Seconds(1.0 / framesPerSecond); }
    /// While stopped, timers and actions stand still; `run` polls and draws, so a video goes on.
    /// Started again, they go on from where they stood.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return _animating; }

    // The parts of a frame, for those who step the loop themselves.

    /// Delivers the events that are waiting outside, and says whether there were any.
    bool poll();
    /// Polls, then runs timers and animation up to the clock's time.
    void update();
    void draw();

    void shutdown();

private:
    void changeScenes(std::size_t keep, ScenePtr top);
    void applyChanges();
    void animate();
    void releaseObjects();

    const Clock& _clock = Clock::getInstance();
    std::vector<ScenePtr> _stack;
    std::deque<std::function<void()>> _changes;
    std::vector<std::weak_ptr<Poller>> _pollers;
    std::vector<std::shared_ptr<void>> _released;
    std::vector<NodePtr> _animated;
    /// The time up to which actions have run. Animation begins with the first scene.
    std::optional<std::chrono::nanoseconds> _lastUpdate;
    std::chrono::nanoseconds _stoppedAt{};
    Seconds _frameTime = FRAME_TIME;
    bool _animating = true;
    bool _ended = false;
};

}  // namespace engine
