// The main thread's time for each frame of a battle of 18 fighters, rasterising aside. The aim is
// at most 1 ms for 99 frames in 100, and at most 100 draw calls.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "features/battle/BattleManager.h"
#include "foundation/util/log.h"
#include "standin/battle/WildTeams.h"
#include "tools/bench/DiscardingDevice.h"
#include "tools/bench/Plan.h"
#include "tools/drive/Stage.h"

namespace engine {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using drive::threadTime;

// Plays recorded battles frame by frame on a clock moved by hand, and gathers the time and draw
// calls of each frame that counts. `play` may run many times before one `report`, which sums up
// all of them together.
class BattleFrames {
public:
    BattleFrames() {
        Files::getInstance().addSearchPath("res");
        util::log::setLogLevel(util::log::Level::WARN);
        // The one scene that lies beneath every battle; `isFighting` relies on it.
        _director.replaceScene(create<Scene>());
        _director.poll();
    }

    /// Only the frames on the battle's own scene count: those before it are for loading.
    void play(const nxq::Value& record) {
        auto& battles = battle::BattleManager::getInstance();
        battles.playBattleResult(record, {.showBattleResult = false});
        while (battles.runningBattle()) {
            // Done before the time is taken, so that waiting for pictures is not charged to the
            // frame.
            TextureCache::getInstance().waitForDecoding();
            const bool fighting = isFighting();
            const auto start = threadTime();
            const RenderStats stats = frame();
            // Asked before and after the frame, so the frames that open or close the battle's
            // scene are left out as well.
            if (!fighting || !isFighting()) continue;
            _times.emplace_back(threadTime() - start);
            _drawCalls = std::max(_drawCalls, stats.drawCalls);
        }
    }

    void report(benchmark::State& state) {
        // The median, the percentile and the worst all read an element, so they need at least one
        // time.
        if (_times.empty()) return state.SkipWithError("no battle was played");
        std::ranges::sort(_times);
        state.counters["frames"] = static_cast<double>(_times.size());
        state.counters["medianMs"] = _times[_times.size() / 2].count();
        // Of 1000 sorted times this is the one at index 990. The index stays below the size for
        // any count.
        state.counters["p99Ms"] = _times[_times.size() * 99 / 100].count();
        state.counters["worstMs"] = _times.back().count();
        state.counters["mostDrawCalls"] = _drawCalls;
    }

private:
    bool isFighting() const { return _director.getScenes().size() > 1; }

    RenderStats frame() {
        // A fixed step, so game time advances alike however long a frame takes to compute.
        _clock.advance(FRAME_TIME);
        _director.update();
        // Fetched after the update, which may have changed the running scene.
        Scene& scene = *_director.getRunningScene();
        return _renderer.render(scene, scene.getContentSize(), 1);
    }

    // Declared first, so it is built before the members below and destroyed after them.
    Context _context;
    Clock& _clock = Context::emplace<Clock>(WallTime{});
    Director& _director = Director::getInstance();
    DiscardingDevice _device;
    Renderer _renderer{_device};
    std::vector<Milliseconds> _times;
    int _drawCalls = 0;
};

void battleOfEighteen(benchmark::State& state) {
    standin::World world{standin::Options()};
    BattleFrames frames;
    unsigned seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Seeds run 1, 2, 3 and on, so iterations differ but each run plays the same series. The
        // benchmark's own time includes making the record and loading; the frame figures are in
        // the counters.
        frames.play(standin::seededRecord(world, {.user = "旅者", .seed = ++seed, .pets = 9}));
    }
    frames.report(state);
}

}  // namespace
}  // namespace engine

namespace bench {

void addBattleBench(Plan& plan) {
    // The count is fixed, so the library does not choose one by itself.
    benchmark::RegisterBenchmark("battleOfEighteen", engine::battleOfEighteen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(plan.quick ? 1 : 5);
}

}  // namespace bench
