// luopo: the game, in a window and with sound.

#include <fmt/format.h>

#include "app/start.h"
#include "engine/Director.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Window.h"

namespace {

void play(const app::Settings& settings) {
    engine::Context::emplace<engine::Window>(engine::WindowOptions{
        .title = "洛珀传说", .size = settings.windowSize, .offscreen = false});
    app::start(settings);
    // After the start, which loads libraries of its own: the loader lets one thread at a time.
    engine::Audio::getInstance().openDevice();
    engine::Director::getInstance().run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const engine::Context context;
        const auto settings = app::readSettings(argc, argv);
        if (const int* exitCode = std::get_if<int>(&settings)) return *exitCode;
        play(std::get<app::Settings>(settings));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "luopo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
