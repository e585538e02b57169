#include "tools/drive/Stage.h"

#include <ctime>
#include <thread>

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/Window.h"
#include "engine/net/Http.h"
#include "foundation/util/log.h"
#include "tools/drive/Journey.h"

namespace drive {

using namespace engine;

namespace {

/// Noon of a Tuesday in China.
constexpr auto FIRST_WALL_TIME = std::chrono::sys_days(2026y / std::chrono::March / 10) + 4h;
constexpr std::size_t KEPT_LOG_LINES = 500;

}  // namespace

// CPU time of the calling thread; time spent asleep or waiting does not count.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// The real time limit runs from here and covers all later boots. The server's clock calls back
// into this object, so the stage must stay at its address.
Stage::Stage(StageOptions options)
    : _options(std::move(options)),
      _deadline(std::chrono::steady_clock::now() + _options.realTimeLimit),
      _wallTime(FIRST_WALL_TIME),
      _server({.clock = [this] { return wallTime().time_since_epoch() / 1ms; },
               .seed = _options.seed}) {}

// The running client's clock is the one that counts; the saved time stands in while there is none.
WallTime Stage::wallTime() const {
    return _context ? Clock::getInstance().wallTime() : _wallTime;
}

// Also restarts a running client. The new clock takes up the time that shutDown saved, while the
// random numbers start over from the same seed.
void Stage::boot() {
    shutDown();
    _context.emplace();
    Context::emplace<Clock>(_wallTime);
    Context::emplace<Random>(_options.seed);
    Context::emplace<Window>(WindowOptions{.size = _screen, .offscreen = true});
    Files::getInstance().setWritablePath(_options.home);
    watchForProblems();
}

void Stage::shutDown() {
    // The clock lives in the context, so its time is saved before the reset. The watchers go last,
    // so that they still hear what the teardown reports.
    _wallTime = wallTime();
    _context.reset();
    _watchers.clear();
}

void Stage::watchForProblems() {
    const auto note = [this](std::string_view problem) { _problems.emplace_back(problem); };
    _watchers.push_back(Errors::getInstance().reported.connect(note));
    _watchers.push_back(Errors::getInstance().escaped.connect(note));
    _watchers.push_back(
        util::log::lines().connect([this, note](util::log::Level level, std::string_view line) {
            // Drops trailing line breaks. For a line of nothing else the search gives npos, and
            // npos + 1 is 0, which leaves an empty line.
            line = line.substr(0, line.find_last_not_of("\r\n") + 1);
            if (level == util::log::Level::ERROR) note(line);
            keep(line);
        }));
    // What the client prints is kept with its log, out of the journey's own output.
    _watchers.push_back(
        util::log::StdOut::lines().connect([this](std::string_view text) { keep(text); }));
}

void Stage::keep(std::string_view line) {
    // The oldest line makes room, so the log never exceeds 500 lines.
    if (_log.size() == KEPT_LOG_LINES) _log.pop_front();
    _log.emplace_back(line);
}

Scene& Stage::scene() const {
    Scene* scene = _context ? Director::getInstance().getRunningScene() : nullptr;
    if (!scene) throw Failure("no scene is running");
    return *scene;
}

void Stage::checkRealTime() const {
    if (std::chrono::steady_clock::now() > _deadline) throw Failure("out of real time");
}

bool Stage::isAtRest() const {
    const Http* http = Context::find<Http>();
    return !TextureCache::getInstance().isDecoding() &&
           _server.isIdle(Context::get<nxq::Network>()) &&
           (!http || http->inFlight() <= _server.heldHttpRequests());
}

void Stage::settle() {
    if (!_context) return;
    // Ends after a pass in which neither side had anything to do and all is at rest. If that never
    // comes, checkRealTime ends the loop by throwing.
    for (bool busy = true; busy;) {
        checkRealTime();
        TextureCache::getInstance().waitForDecoding();
        const bool served = _server.poll();
        if (served) tellWatcher();
        const bool delivered = charge([] { return Director::getInstance().poll(); });
        busy = served || delivered || !isAtRest();
        // HTTP is served by other threads.
        if (busy && !served && !delivered) std::this_thread::yield();
    }
    hearServer();
}

void Stage::tellWatcher() {
    const auto& requests = _server.received();
    // The watcher may act on the stand-in, which may receive more meanwhile.
    while (_watcher && _requestsWatched < requests.size()) {
        // Copied and counted before the call, because the list may grow meanwhile and move its
        // elements.
        const standin::Received request = requests[_requestsWatched++];
        _watcher(request);
    }
}

// Settles first, so that traffic under way belongs to the history that is dropped. The counters
// restart with the list: left at 5, they would skip the next five requests.
void Stage::forgetHistory() {
    settle();
    _server.forgetHistory();
    _sent.clear();
    _requestsHeard = 0;
    _requestsWatched = 0;
}

void Stage::hearServer() {
    const auto& requests = _server.received();
    while (_requestsHeard < requests.size()) _sent.push_back(requests[_requestsHeard++]);
    const auto& faults = _server.faults();
    while (_faultsHeard < faults.size()) _problems.push_back("stand-in: " + faults[_faultsHeard++]);
}

void Stage::frame() {
    if (!_context) throw Failure("the client is not running");
    Clock::getInstance().advance(FRAME_TIME);
    Director& director = Director::getInstance();
    // Without animation, or after the end, the clock and the messages still go on.
    if (director.isAnimating() && !director.hasEnded()) charge([&] { director.update(); });
    settle();
    if (_frameWatcher) _frameWatcher(std::exchange(_work, {}));
}

void Stage::deliver(const std::function<void()>& input) {
    charge(input);
}

// Rounds up to whole frames: if a frame took 16 ms, 50 ms would take four. A time of zero runs
// none.
void Stage::wait(Seconds time) {
    for (auto passed = 0ns; passed < time; passed += FRAME_TIME) frame();
}

// The clock jumps in one go and a single frame follows, so the client gets one update at most for
// the whole span.
void Stage::skip(Seconds time) {
    if (_context) Clock::getInstance().advance(std::chrono::round<std::chrono::nanoseconds>(time));
    frame();
}

// Gives an empty path when no folder is set; a file that cannot be written is a Failure.
Path Stage::shot(std::string_view name) {
    if (_options.shots.empty()) return {};
    Path file = _options.shots / fmt::format("{}.png", name);
    if (!createDirectory(_options.shots) || !Window::getInstance().saveFrame(&scene(), file)) {
        throw Failure(fmt::format("cannot write {}", file.string()));
    }
    return file;
}

}  // namespace drive
