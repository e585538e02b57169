// From a process's start to the client's first frame and to its login screen drawn, beside a bare
// SDL window's first frame. Each is a fresh process, `luopo-bare-window` or
// `luopo-measured-client`, which tells when each frame was done, how much of that time it spent in
// the graphics driver, and how much memory it had taken by then. The ratio sets the driver's time
// aside, since this machine draws in software; `start_ratio_whole` counts it. The stand-in runs
// here.

#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/TemporaryFolder.h"
#include "standin/Server.h"
#include "tools/bench/Plan.h"
#include "tools/bench/Spawn.h"
#include "tools/bench/StartReport.h"

namespace engine {
namespace {

constexpr auto PATIENCE = 60s;

/// A moment that a measured process told of: when it came, from the start, and how much of that
/// the process spent drawing.
struct Moment {
    Seconds whole{};
    Seconds drawing{};

    /// With the drawing set aside.
    Seconds aside() const { return whole - drawing; }
};

/// What one measured process told: its first frame, its login screen if it has one, and its peak
/// memory at the last.
struct Start {
    Moment frame;
    Moment login;
    double peakMib = 0;
};

Start readReport(const std::string& told, std::int64_t started) {
    Start start;
    std::istringstream lines(told);
    std::string moment;
    std::int64_t nanos = 0;
    long kib = 0;
    std::int64_t drawing = 0;
    while (lines >> moment >> nanos >> kib >> drawing) {
        (moment == "login" ? start.login : start.frame) = {
            std::chrono::nanoseconds(nanos - started), std::chrono::nanoseconds(drawing)};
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
    return start.frame.whole > Seconds{} ? std::optional(start) : std::nullopt;
}

/// Each iteration starts a bare window, then the client on a fresh writable folder.
void startUp(benchmark::State& state) {
    const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    standin::Server server;
    std::map<std::string, double> sums;
    for ([[maybe_unused]] const auto iteration : state) {
        const TemporaryFolder home;
        const auto bare = measure(folder / "luopo-bare-window", {}, server);
        const auto ours = measure(folder / "luopo-measured-client",
                                  {"--login-url", server.loginUrl(), "--manifest-url",
                                   server.manifestUrl(), "--writable-dir", home.path().string()},
                                  server);
        if (!bare || !ours || ours->login.whole == Seconds{}) {
            state.SkipWithError("a process drew no frame or no login screen");
            return;
        }
        state.SetIterationTime(ours->login.whole.count());
        sums["bare_s"] += bare->frame.whole.count();
        sums["bare_drawing_s"] += bare->frame.drawing.count();
        sums["bare_MiB"] += bare->peakMib;
        sums["first_frame_s"] += ours->frame.whole.count();
        sums["login_s"] += ours->login.whole.count();
        sums["login_drawing_s"] += ours->login.drawing.count();
        sums["login_MiB"] += ours->peakMib;
        sums["start_ratio"] += ours->login.aside() / bare->frame.aside();
        sums["start_ratio_whole"] += ours->login.whole / bare->frame.whole;
    }
    for (const auto& [name, sum] : sums) {
        state.counters[name] = {sum, benchmark::Counter::kAvgIterations};
    }
}

}  // namespace

}  // namespace engine

namespace bench {

void addFirstFrameBench(Plan& plan) {
    benchmark::RegisterBenchmark("startUp", engine::startUp)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(plan.quick ? 1 : 5);
}

}  // namespace bench
