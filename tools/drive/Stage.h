// The client and the stand-in as a journey sees them: off screen, on one stepped clock, with all
// that goes wrong noted.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Subscription.h"
#include "standin/Server.h"

namespace drive {

/// The calling thread's processor time, which unlike the wall's does not depend on what else the
/// machine is doing, nor count the waits for other threads.
std::chrono::nanoseconds threadTime();

struct StageOptions {
    /// Where pictures go; none are taken when it is empty.
    engine::Path shots;
    /// The client's writable directory, which outlasts a restart.
    engine::Path home;
    unsigned seed = 1;
    std::chrono::seconds realTimeLimit{240};
};

class Stage {
public:
    explicit Stage(StageOptions options);

    /// The window's size in pixels, from the next `boot` on.
    void setScreen(engine::Size size) { _screen = size; }

    /// Ends the running client, if any, and makes a fresh engine. The clock goes on.
    void boot();
    void shutDown();
    bool isRunning() const { return _context.has_value(); }
    /// Fails when nothing runs.
    engine::Scene& scene() const;

    standin::Server& server() { return _server; }
    /// The requests that the stand-in has received and no step has accounted for.
    std::vector<standin::Received>& sent() { return _sent; }

    /// Sees each request as soon as the stand-in has received it, before it is answered.
    void watch(std::function<void(const standin::Received&)> watcher) {
        _watcher = std::move(watcher);
        _requestsWatched = _server.received().size();
    }

    /// Forgets the requests so far, here and in the stand-in, for a long run whose memory is
    /// measured. Whatever the client sent meanwhile counts as accounted for.
    void forgetHistory();

    /// Delivers all that is under way between the two, without moving the clock.
    void settle();
    void frame();
    /// Gives the client a touch or a key, whose handling counts towards the next frame's work.
    void deliver(const std::function<void()>& input);
    /// Called at the end of each frame with the main thread's time that the client took since the
    /// frame before: its update, all that was delivered to it, and its input. The stand-in's
    /// share, and whatever a step does besides, are left out.
    void watchFrames(std::function<void(std::chrono::nanoseconds work)> watcher) {
        _frameWatcher = std::move(watcher);
    }
    void wait(engine::Seconds time);
    /// Jumps ahead in a single frame.
    void skip(engine::Seconds time);

    /// The picture's file, or nothing when none are taken.
    engine::Path shot(std::string_view name);

    /// Logged errors, engine reports, escaped exceptions and the stand-in's complaints that no step
    /// has accounted for.
    std::vector<std::string>& problems() { return _problems; }
    /// The latest lines of the client's log and of what it printed.
    const std::deque<std::string>& log() const { return _log; }

private:
    void watchForProblems();
    /// A line of the client's log or of what it printed, among the last few.
    void keep(std::string_view line);
    void checkRealTime() const;
    engine::WallTime wallTime() const;
    bool isAtRest() const;
    void hearServer();
    void tellWatcher();
    /// Runs the client's work, and adds its time to the frame's.
    template <class Work>
    auto charge(const Work& work) {
        const auto start = threadTime();
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            _work += threadTime() - start;
        } else {
            auto result = work();
            _work += threadTime() - start;
            return result;
        }
    }

    StageOptions _options;
    std::chrono::steady_clock::time_point _deadline;
    engine::Size _screen{1280, 720};
    engine::WallTime _wallTime;
    std::vector<std::string> _problems;
    std::deque<std::string> _log;
    std::vector<engine::Subscription> _watchers;
    std::vector<standin::Received> _sent;
    std::size_t _requestsHeard = 0;
    std::size_t _faultsHeard = 0;
    std::function<void(const standin::Received&)> _watcher;
    std::size_t _requestsWatched = 0;
    std::function<void(std::chrono::nanoseconds)> _frameWatcher;
    std::chrono::nanoseconds _work{};
    std::optional<engine::Context> _context;
    standin::Server _server;
};

}  // namespace drive
