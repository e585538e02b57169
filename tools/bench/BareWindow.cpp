// luopo-bare-window: the yardstick of the first-frame benchmark. It opens an SDL window off screen
// with a drawing context, shows one cleared frame, tells of it and ends, and links nothing else.

#include <SDL.h>

#include "tools/bench/StartReport.h"

int main(int /*argc*/, char** /*argv*/) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The client's window size.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    const std::int64_t drawn = bench::monotonicNanos();
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    bench::tell("frame", std::chrono::nanoseconds(bench::monotonicNanos() - drawn));
    return 0;
}
