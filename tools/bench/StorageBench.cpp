// The main thread's work for a storage of 1,000 pets, rasterising aside. It should open within
// 33 ms of its reply, and scroll at 2 ms a frame.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/TemporaryFolder.h"
#include "engine/gfx/Renderer.h"
#include "features/pack/view/storage/StoragePanel.h"
#include "foundation/dialog/modal.h"
#include "tools/bench/DiscardingDevice.h"
#include "tools/bench/Plan.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Verbs.h"

namespace {

using namespace engine;

/// The points that a fast fling covers in a frame.
constexpr float FLING_STEP = 60;

/// The main thread's time.
Seconds timed(auto work) {
    const auto start = drive::threadTime();
    work();
    return drive::threadTime() - start;
}

/// The whole client in the town, logged in to an account with that many pets in store.
class CrowdedStorage {
public:
    CrowdedStorage() {
        const drive::Verbs verbs;
        verbs.run(_stage, R"(server patch veteran pets {"more": {"normal": 1000}})");
        verbs.run(_stage, "login veteran");
        frame();
    }

    /// Builds the panel, reads the reply and draws. The stand-in's share is not counted.
    Seconds open() {
        Seconds work = timed([&] { modal::create(_panel = create<pack::StoragePanel>()); });
        while (modal::loadingCount() > 0) {
            _stage.server().poll();
            work += timed([] { Director::getInstance().poll(); });
        }
        return work + timed([&] { frame(); });
    }

    /// One frame of a fling, which starts again from the top when it reaches the end.
    void scroll() {
        auto& grid = dynamic_cast<ui::Grid&>(*_panel->seek("grid"));
        const float y = grid.getContentOffset().y;
        grid.setContentOffset({0, y < 0 ? y + FLING_STEP : -grid.getOverflow()});
        frame();
    }

private:
    void frame() {
        Clock::getInstance().advance(FRAME_TIME);
        Director::getInstance().update();
        _renderer.render(_stage.scene(), _stage.scene().getContentSize(), 1);
    }

    TemporaryFolder _home;
    drive::Stage _stage{{.shots = _home.path(), .home = _home.path()}};
    DiscardingDevice _device;
    Renderer _renderer{_device};
    NodePtr _panel;
};

void storageOpens(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        state.SetIterationTime(CrowdedStorage().open().count());
    }
}

void storageScrolls(benchmark::State& state) {
    CrowdedStorage storage;
    storage.open();
    std::vector<Seconds> times;
    for ([[maybe_unused]] const auto iteration : state) {
        times.push_back(timed([&] { storage.scroll(); }));
    }
    std::ranges::sort(times);
    state.counters["p99Ms"] = times[times.size() * 99 / 100] / 1ms;
    state.counters["worstMs"] = times.back() / 1ms;
}

}  // namespace

namespace bench {

void addStorageBench(Plan& plan) {
    benchmark::RegisterBenchmark("storageOpens", storageOpens)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(plan.quick ? 1 : 5);
    // Once through the list, so that the first loading of each picture counts.
    benchmark::RegisterBenchmark("storageScrolls", storageScrolls)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(330);
}

}  // namespace bench
