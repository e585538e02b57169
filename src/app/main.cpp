// luopo: the game, in a window and with sound.

#include <fmt/format.h>

#include "app/start.h"
#include "engine/Director.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Window.h"

namespace {

void play(const app::Settings& settings) {
    // Everything must be set up before the loop starts, because run returns only when the game
    // ends.
    app::startInWindow(settings,
                       {.title = "洛珀传说", .size = settings.windowSize, .offscreen = false});
    engine::Director::getInstance().run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Made before readSettings, which already asks the engine for its folders, and destroyed
        // after play has returned.
        const engine::Context context;
        const auto settings = app::readSettings(argc, argv);
        // An int means that the program is done, even when it is 0, as after the help.
        if (const int* exitCode = std::get_if<int>(&settings)) return *exitCode;
        play(std::get<app::Settings>(settings));
        // Asked only once the game has ended, so a decoder failure does not stop play but turns
        // the exit code into a failure.
        if (const auto failure = engine::Image::decoderFailure()) {
            fmt::print(stderr, "luopo: {}\n", *failure);
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const engine::NoDisplay& error) {
        // Handlers are tried in order, so this one stands before the general one to give its
        // longer advice.
        fmt::print(
            stderr,
            "luopo: {}.\nTo play off screen, run ./run.sh --tour, which plays every screen into "
            "build/tour/;\nor start a virtual display (Xvfb :99 &) and set DISPLAY=:99.\n",
            error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "luopo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
