// From a process's start to the client's first frame and to its login screen drawn, beside a bare
// SDL window's first frame. Each is a fresh process: `luopo-bare-window`, or this program as the
// client, which tells when each frame was done and how much memory it had taken by then. The
// stand-in runs here.

#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/Settings.h"
#include "app/start.h"
#include "engine/Director.h"
#include "engine/TemporaryFolder.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Window.h"
#include "standin/Server.h"
#include "tools/bench/FirstFrame.h"
#include "tools/bench/Plan.h"
#include "tools/bench/Spawn.h"
#include "tools/bench/StartReport.h"

namespace engine {
namespace {

constexpr std::string_view CLIENT_FLAG = "--measured-client";
constexpr auto PATIENCE = 60s;

/// As `luopo` starts it, off screen, with the same frame loop, until the login screen is drawn.
int client(int argc, char** argv) {
    const Context context;
    const auto settings = app::readSettings(argc, argv);
    if (const int* exitCode = std::get_if<int>(&settings)) return *exitCode;
    const auto& chosen = std::get<app::Settings>(settings);
    Context::emplace<Window>(WindowOptions{.size = chosen.windowSize, .offscreen = true});
    Audio::getInstance().openDevice();
    app::start(chosen);

    Window& window = Window::getInstance();
    Director& director = Director::getInstance();
    const auto limit = std::chrono::steady_clock::now() + PATIENCE;
    for (bool drawn = false; std::chrono::steady_clock::now() < limit;) {
        const auto next = std::chrono::steady_clock::now() + FRAME_TIME;
        window.pumpEvents();
        director.update();
        director.draw();
        if (!std::exchange(drawn, true)) bench::tell("frame");
        Scene* scene = director.getRunningScene();
        if (scene && scene->seek("account")) {
            bench::tell("login");
            return 0;
        }
        std::this_thread::sleep_until(next);
    }
    return 1;
}

/// What one measured process told: from its start, when its first frame and its login screen (if
/// it has one) were done, and its peak memory at the last.
struct Start {
    Seconds frame{};
    Seconds login{};
    double peakMib = 0;
};

Start readReport(const std::string& told, std::int64_t started) {
    Start start;
    std::istringstream lines(told);
    std::string moment;
    std::int64_t nanos = 0;
    long kib = 0;
    while (lines >> moment >> nanos >> kib) {
        (moment == "login" ? start.login : start.frame) = std::chrono::nanoseconds(nanos - started);
        start.peakMib = static_cast<double>(kib) / 1024;
    }
    return start;
}

/// Starts the program, serves it, and reads what it tells until it ends.
std::optional<Start> measure(const Path& program, std::vector<std::string> arguments,
                             standin::Server& server) {
    const std::int64_t started = bench::monotonicNanos();
    const auto told = bench::runTelling(
        program, std::move(arguments),
        [&] {
            server.poll();
            server.wait(1ms);
        },
        PATIENCE);
    if (!told) return std::nullopt;
    const Start start = readReport(*told, started);
    return start.frame > Seconds{} ? std::optional(start) : std::nullopt;
}

/// Each iteration starts a bare window, then the client on a fresh writable folder.
void startUp(benchmark::State& state) {
    const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    standin::Server server;
    std::map<std::string, double> sums;
    for ([[maybe_unused]] const auto iteration : state) {
        const TemporaryFolder home;
        const auto bare = measure(folder / "luopo-bare-window", {}, server);
        const auto ours =
            measure(folder / "luopo-bench",
                    {std::string(CLIENT_FLAG), "--login-url", server.loginUrl(), "--manifest-url",
                     server.manifestUrl(), "--writable-dir", home.path().string()},
                    server);
        if (!bare || !ours || ours->login == Seconds{}) {
            state.SkipWithError("a process drew no frame or no login screen");
            return;
        }
        state.SetIterationTime(ours->login.count());
        sums["bare_s"] += bare->frame.count();
        sums["bare_MiB"] += bare->peakMib;
        sums["first_frame_s"] += ours->frame.count();
        sums["login_s"] += ours->login.count();
        sums["login_MiB"] += ours->peakMib;
        sums["start_ratio"] += ours->login / bare->frame;
    }
    for (const auto& [name, sum] : sums) {
        state.counters[name] = {sum, benchmark::Counter::kAvgIterations};
    }
}

}  // namespace

std::optional<int> runMeasuredClient(int argc, char** argv) {
    if (argc < 2 || argv[1] != CLIENT_FLAG) return std::nullopt;
    argv[1] = argv[0];  // The client's flags follow.
    return client(argc - 1, argv + 1);
}

}  // namespace engine

namespace bench {

void addFirstFrameBench(Plan& plan) {
    benchmark::RegisterBenchmark("startUp", engine::startUp)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(plan.quick ? 1 : 5);
}

}  // namespace bench
