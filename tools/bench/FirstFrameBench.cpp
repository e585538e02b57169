// Time and memory up to the first frame, the engine's beside a bare window's. Each runs in a child
// process; the memory is true only when no other benchmark has run before.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/Window.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

[[noreturn]] void finishFrame() {
    glFinish();
    ::_exit(0);
}

void bareWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const glm::ivec2 size(WindowOptions().size.extent());
    SDL_Window* window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL);
    if (!SDL_GL_CreateContext(window)) return;
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    finishFrame();
}

void engineWithText() {
    const Context context;
    const auto scene = create<ColorLayer>();
    scene->add<Label>("精灵背包");
    Window::getInstance().render(scene.get());
    finishFrame();
}

void firstFrame(benchmark::State& state, void (*start)()) {
    rusage usage{};
    for ([[maybe_unused]] const auto iteration : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            start();
            ::_exit(1);
        }
        int status = 0;
        if (child < 0 || ::wait4(child, &status, 0, &usage) < 0 || status != 0) {
            state.SkipWithError("no frame was drawn");
            break;
        }
    }
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK_CAPTURE(firstFrame, bare, bareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(firstFrame, engine, engineWithText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
