// luopo-measured-client [the client's flags]: the yardstick's rival. It starts the client as
// `luopo` does, off screen and with the same frame loop, until the login screen is drawn, and tells
// of its first frame and of that screen. It links what `luopo` links and nothing else, so that its
// start costs what the client's does.

#include <cstdio>
#include <thread>

#include "app/Settings.h"
#include "app/start.h"
#include "engine/Director.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "tools/bench/StartReport.h"

namespace engine {
namespace {

constexpr auto PATIENCE = 60s;

/// 1 when no login screen came in time.
int run(int argc, char** argv) {
    const Context context;
    const auto settings = app::readSettings(argc, argv);
    if (const int* exitCode = std::get_if<int>(&settings)) return *exitCode;
    const auto& chosen = std::get<app::Settings>(settings);
    app::startInWindow(chosen, {.size = chosen.windowSize, .offscreen = true});

    Window& window = Window::getInstance();
    Director& director = Director::getInstance();
    std::chrono::nanoseconds drawing{};
    const auto limit = std::chrono::steady_clock::now() + PATIENCE;
    for (bool drawn = false; std::chrono::steady_clock::now() < limit;) {
        const auto next = std::chrono::steady_clock::now() + FRAME_TIME;
        director.runFrame();
        drawing += window.getStats().drawingTime;
        if (!std::exchange(drawn, true)) drawing += bench::tell("frame", drawing);
        Scene* scene = director.getRunningScene();
        if (scene && scene->seek("account")) {
            bench::tell("login", drawing);
            return 0;
        }
        std::this_thread::sleep_until(next);
    }
    return 1;
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
    try {
        return engine::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "luopo-measured-client: %s\n", error.what());
        return 1;
    }
}
