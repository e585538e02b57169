// The tour of every screen, played by the driver in a process of its own with a look at each frame:
// the longest frame while a panel opens, the most draw calls in a frame, the peak of memory, the
// town's frames, and how much more memory is in use after further battles and further openings of
// each panel that the tour opened from the town.

#include <algorithm>
#include <fstream>
#include <map>
#include <thread>

#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/TemporaryFolder.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "foundation/dialog/Panel.h"
#include "foundation/dialog/modal.h"
#include "tools/bench/DiscardingDevice.h"
#include "tools/bench/Plan.h"
#include "tools/bench/Spawn.h"
#include "tools/bench/StartReport.h"
#include "tools/bench/Tour.h"
#include "tools/drive/Verbs.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace bench {
namespace {

using namespace engine;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::string_view TOUR_FLAG = "--measured-tour";
/// From the frame in which a panel first shows, it counts as opening for half a second.
constexpr int OPENING_FRAMES = 30;
constexpr auto TOWN_TIME = 10s;
constexpr double MIB = 1024.0 * 1024.0;

std::string nameOf(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 ? readable.get() : mangled;
}

/// What the program has allocated and not freed.
double heapInUseMib() {
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / MIB;
#else
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MIB;
#endif
}

double residentMib() {
    return static_cast<double>(::sysconf(_SC_PAGESIZE)) * [] {
        std::ifstream statm("/proc/self/statm");
        long size = 0;
        long resident = 0;
        statm >> size >> resident;
        return static_cast<double>(resident);
    }() / MIB;
}

int dialogCount(const Node& scene) {
    return static_cast<int>(std::ranges::count(scene.getChildren(), "dialog", &Node::getName));
}

/// The town alone, with no dialog, no other scene and nothing awaited.
bool isTownAtRest(const drive::Stage& stage) {
    if (!stage.isRunning()) return false;
    const Director& director = Director::getInstance();
    Scene* scene = director.getRunningScene();
    return scene && director.getScenes().size() == 1 && scene->seek("base_hudLayer") &&
           dialogCount(*scene) == 0 && modal::loadingCount() == 0;
}

/// Sees each frame of the client: draws it without rasterising, and keeps the figures.
class Watch {
public:
    explicit Watch(drive::Stage& stage) : _stage(stage) {
        stage.watchFrames([this](std::chrono::nanoseconds work) { frame(work); });
    }

    /// While false, frames are drawn but leave the figures alone.
    void setCounting(bool counting) { _counting = counting; }
    /// Keeps the time of each frame there, or stops when null.
    void collect(std::vector<Milliseconds>* times) { _times = times; }

    nxq::Value report() const {
        nxq::Value panels = nxq::Value::object();
        std::string worst;
        double worstMs = 0;
        for (const auto& [name, ms] : _openMs) {
            panels[name] = ms;
            if (ms > worstMs) std::tie(worst, worstMs) = std::tie(name, ms);
        }
        return {{"tour_frames", _frames},       {"open_ms_max", worstMs},
                {"open_worst_panel", worst},    {"open_ms", panels},
                {"draw_calls_max", _drawCalls}, {"draw_calls_screen", _drawCallsScreen}};
    }

private:
    struct Shown {
        std::weak_ptr<Node> panel;
        std::string name;
    };

    struct Opening {
        std::string name;
        int framesLeft = OPENING_FRAMES;
    };

    void frame(std::chrono::nanoseconds work) {
        Scene* scene = _stage.isRunning() ? Director::getInstance().getRunningScene() : nullptr;
        if (!scene) return;
        Window& window = Window::getInstance();
        const auto start = drive::threadTime();
        const RenderStats stats =
            _renderer.render(*scene, window.getVisibleSize(), window.getPixelsPerPoint());
        const Milliseconds time = work + (drive::threadTime() - start);
        if (_times) _times->push_back(time);
        if (!_counting) return;

        // As the client draws each frame, so that the device takes each picture at its first draw
        // and the peak of memory is the client's. The rasterising is not timed.
        window.render(scene);

        ++_frames;
        lookForPanels(*scene);
        if (stats.drawCalls > _drawCalls) {
            _drawCalls = stats.drawCalls;
            _drawCallsScreen = _shown.empty() ? nameOf(*scene) : _shown.back().name;
        }
        // A frame belongs to the panel that began to open last.
        if (!_openings.empty()) {
            double& worst = _openMs[_openings.back().name];
            worst = std::max(worst, time.count());
        }
        for (Opening& opening : _openings) --opening.framesLeft;
        std::erase_if(_openings, [](const Opening& opening) { return opening.framesLeft <= 0; });
    }

    /// Notes each panel that has come since the frame before, and forgets those that have gone.
    void lookForPanels(Node& scene) {
        std::erase_if(_shown, [](const Shown& shown) { return shown.panel.expired(); });
        visit(scene, [&](Node& node) {
            if (!dynamic_cast<const Panel*>(&node)) return;
            const auto known = std::ranges::any_of(
                _shown, [&](const Shown& shown) { return shown.panel.lock().get() == &node; });
            if (known) return;
            _shown.push_back({node.shared_from_this(), nameOf(node)});
            _openings.push_back({_shown.back().name});
        });
    }

    static void visit(Node& node, const std::function<void(Node&)>& see) {
        see(node);
        for (const NodePtr& child : node.getChildren()) visit(*child, see);
    }

    drive::Stage& _stage;
    DiscardingDevice _device;
    Renderer _renderer{_device};
    bool _counting = true;
    std::vector<Milliseconds>* _times = nullptr;
    int _frames = 0;
    int _drawCalls = 0;
    std::string _drawCallsScreen;
    std::vector<Shown> _shown;
    std::vector<Opening> _openings;
    std::map<std::string, double> _openMs;
};

/// Draws a frame through the graphics device, which takes the pictures that it has not seen yet, as
/// the client's every frame does; the frames that are watched but not counted leave them waiting.
void present(const drive::Stage& stage) {
    Window::getInstance().render(&stage.scene());
}

/// Runs frames until the town is at rest again; false if it does not come to it in ten seconds.
bool backToTown(drive::Stage& stage) {
    for (int frame = 0; frame < 600; ++frame) {
        if (isTownAtRest(stage)) return true;
        stage.frame();
    }
    return false;
}

/// Plays the tour, then the town, then the repetitions; throws a `drive::Failure`.
nxq::Value playTour(const Path& journey, int repeats) {
    const TemporaryFolder home;
    // Pictures of the screens are the driver's, not the client's: none are taken.
    drive::Stage stage({.home = home.path(), .realTimeLimit = std::chrono::hours(1)});
    Watch watch(stage);
    const drive::Verbs verbs;

    // The taps that opened a dialog on the town.
    std::vector<std::string> openers;
    for (const drive::Step& step : drive::loadJourney(journey)) {
        const bool fromTown = isTownAtRest(stage);
        try {
            verbs.run(stage, step.text);
        } catch (const drive::Failure& failure) {
            throw drive::Failure(fmt::format("{}: {}: {}", step.place, step.text, failure.what()));
        }
        if (fromTown && step.text.starts_with("tap ") && stage.isRunning() &&
            dialogCount(stage.scene()) > 0 &&
            std::ranges::find(openers, step.text) == openers.end()) {
            openers.push_back(step.text);
        }
    }
    nxq::Value report = watch.report();
    report["tour_MiB"] = static_cast<double>(peakKib()) / 1024;
    report["tour_problems"] = stage.problems().size();
    stage.problems().clear();

    if (!backToTown(stage)) throw drive::Failure("the tour does not end in the town");
    std::vector<Milliseconds> town;
    watch.collect(&town);
    stage.wait(TOWN_TIME);
    watch.collect(nullptr);
    std::ranges::sort(town);
    report["town_ms_p99"] = town[town.size() * 99 / 100].count();

    watch.setCounting(false);
    const auto battle = [&] {
        verbs.run(stage, "battle test");
        verbs.run(stage, "await node btnClose");
        verbs.run(stage, "tap btnClose");
        if (!backToTown(stage)) throw drive::Failure("a battle does not go back to the town");
        stage.forgetHistory();
    };
    /// False when the opener no longer can, such as an offer that has been taken.
    const auto open = [&](const std::string& opener) {
        try {
            verbs.run(stage, opener);
        } catch (const drive::Failure&) {
            return false;
        }
        stage.wait(0.5s);
        modal::closeAll();
        if (!backToTown(stage)) throw drive::Failure(opener + " does not go back to the town");
        stage.forgetHistory();
        return true;
    };
    // Once each first, so that what is loaded on a first use and kept is not counted as growth.
    std::erase_if(openers, [&](const std::string& opener) { return !open(opener); });
    // A battle lets go of the pictures that nothing shows, so that the cache is in the same state
    // at both measurements.
    battle();
    present(stage);
    const double heapBefore = heapInUseMib();
    const double residentBefore = residentMib();
    for (int round = 0; round < repeats; ++round) {
        for (const std::string& opener : openers) {
            if (!open(opener)) throw drive::Failure(opener + " opens no longer");
        }
        battle();
    }
    report["growth_repeats"] = repeats;
    nxq::Value names = nxq::Value::array();
    for (const std::string& opener : openers) names.push_back(opener.substr(4));
    report["growth_panels_opened_by"] = names;
    present(stage);
    report["growth_mib"] = heapInUseMib() - heapBefore;
    report["growth_resident_mib"] = residentMib() - residentBefore;
    report["growth_problems"] = stage.problems().size();
    return report;
}

void tellReport(const nxq::Value& report) {
    const std::string text = report.dump();
    if (::write(REPORT_FD, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        ::_exit(1);
    }
}

void tour(benchmark::State& state, const Plan& plan) {
    const Path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string repeats = std::to_string(plan.quick ? 1 : 100);
    for ([[maybe_unused]] const auto iteration : state) {
        const auto told = runTelling(
            self, {std::string(TOUR_FLAG), plan.tour, repeats},
            [] { std::this_thread::sleep_for(10ms); }, 1h);
        const auto report = nxq::Value::parse(told.value_or(""), nullptr, false);
        if (!report.is_object()) return state.SkipWithError("the tour's process failed");
        if (report.contains("failed")) {
            return state.SkipWithError(report["failed"].get<std::string>().c_str());
        }
        for (const auto& [key, value] : report.items()) {
            figures()[key] = value;
            if (value.is_number()) state.counters[key] = value.get<double>();
        }
    }
}

}  // namespace

void addTourBench(Plan& plan) {
    benchmark::RegisterBenchmark("tour", [&plan](benchmark::State& state) { tour(state, plan); })
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
}

std::optional<int> runMeasuredTour(int argc, char** argv) {
    if (argc != 4 || argv[1] != TOUR_FLAG) return std::nullopt;
#if !__has_feature(address_sanitizer)
    // Other threads decode pictures. With one arena for all, the heap's figures count theirs too.
    ::mallopt(M_ARENA_MAX, 1);
#endif
    // Nothing of the tour stays behind in the home folder.
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    try {
        tellReport(playTour(argv[2], std::stoi(argv[3])));
    } catch (const std::exception& error) {
        tellReport({{"failed", error.what()}});
    }
    return 0;
}

}  // namespace bench
