// The cost of a frame of 2,000 moving sprites of one sheet.

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Window.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/DiscardingDevice.h"
#include "tools/bench/Plan.h"

namespace engine {
namespace {

constexpr int SPRITES = 2000;
constexpr int SHEET_SIDE = 256;
constexpr float FRAME_SIDE = 32;

Vec2 somewhere(Size area) {
    Random& random = Random::getInstance();
    return Vec2(random.fraction(), random.fraction()) * area.extent();
}

ScenePtr makeCrowd() {
    const auto sheet = std::make_shared<Texture>(Image::blank(SHEET_SIDE, SHEET_SIDE));
    auto scene = create<Scene>();
    for (int i = 0; i < SPRITES; ++i) {
        // The corner comes from an area of 224 by 224, so that a cell at its far edge ends at 224
        // + 32 = 256, the side of the sheet.
        const Vec2 cell = somewhere({SHEET_SIDE - FRAME_SIDE, SHEET_SIDE - FRAME_SIDE});
        auto& sprite =
            scene->add<Sprite>(SpriteFrame{sheet, {cell.x, cell.y, FRAME_SIDE, FRAME_SIDE}});
        sprite.setPosition(somewhere(scene->getContentSize()));
        // A move this long keeps the sprites under way through the measured frames, which advance
        // the clock by only `FRAME_TIME` each.
        sprite.runAction(action::moveTo(24h, somewhere(scene->getContentSize())));
    }
    return scene;
}

/// `draw` draws the scene and gives its statistics.
void measureFrames(benchmark::State& state, auto draw) {
    const Context context;
    Clock& clock = Context::emplace<Clock>(WallTime{});
    // Seeded before `makeCrowd` draws from it, so that each run begins from the same seed.
    Context::emplace<Random>(1);
    Director& director = Director::getInstance();
    director.replaceScene(makeCrowd());

    const auto frame = [&] {
        clock.advance(FRAME_TIME);
        director.update();
        return draw(*director.getRunningScene());
    };
    // One frame outside the loop keeps the work of a first draw out of the time and the
    // allocations.
    RenderStats stats = frame();
    std::size_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::size_t before = allocationCount();
        stats = frame();
        // Adds up the frames' own allocations only; what the benchmark loop allocates between them
        // is left out.
        allocations += allocationCount() - before;
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    // The sum is divided by the iterations: 12 allocations in 4 frames show as 3. The two counters
    // above come from the last frame alone.
    state.counters["allocations"] = {static_cast<double>(allocations),
                                     benchmark::Counter::kAvgIterations};
}

void spritesWithoutRasterising(benchmark::State& state) {
    DiscardingDevice device;
    Renderer renderer(device);
    measureFrames(state,
                  [&](Node& scene) { return renderer.render(scene, scene.getContentSize(), 1); });
}

// The window is looked up at each draw, because `measureFrames` makes its context only after it
// has been given this lambda.
void spritesInAWindow(benchmark::State& state) {
    measureFrames(state, [](Node& scene) {
        Window::getInstance().render(&scene);
        return Window::getInstance().getStats();
    });
}

}  // namespace
}  // namespace engine

namespace bench {

void addSpriteBench(Plan& plan) {
    // They give none of the summary's figures.
    if (plan.quick) return;
    benchmark::RegisterBenchmark("spritesWithoutRasterising", engine::spritesWithoutRasterising)
        ->Unit(benchmark::kMillisecond);
    // Wall time is reported here, so that waiting for the graphics driver, or its work on other
    // threads, counts too; the main thread's processor time would miss it.
    benchmark::RegisterBenchmark("spritesInAWindow", engine::spritesInAWindow)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
