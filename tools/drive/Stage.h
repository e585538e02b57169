// The client and the stand-in as a journey sees them: off screen, on one stepped clock, with all
// that goes wrong noted.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Subscription.h"
#include "standin/Server.h"

namespace drive {

struct StageOptions {
    /// Where pictures go.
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

    /// Delivers all that is under way between the two, without moving the clock.
    void settle();
    void frame();
    void wait(engine::Seconds time);
    /// Jumps ahead in a single frame.
    void skip(engine::Seconds time);

    engine::Path shot(std::string_view name);

    /// Logged errors, engine reports, escaped exceptions and the stand-in's complaints that no step
    /// has accounted for.
    std::vector<std::string>& problems() { return _problems; }
    /// The latest lines of the client's log.
    const std::deque<std::string>& log() const { return _log; }

private:
    void watchForProblems();
    void checkRealTime() const;
    engine::WallTime wallTime() const;
    bool isAtRest() const;
    void hearServer();
    void tellWatcher();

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
    std::optional<engine::Context> _context;
    standin::Server _server;
};

}  // namespace drive
