// luopo-drive: plays a journey against the client, off screen.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/TemporaryFolder.h"
#include "tools/drive/Play.h"

int main(int argc, char** argv) {
    // A journey leaves nothing in the home folder, and the driver's thread that would write the
    // compiled shaders there can be caught mid-exit by the leak check, which then fails.
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);

    engine::Path journey;
    const engine::TemporaryFolder home;
    drive::StageOptions options{.shots = "shots", .home = home.path()};

    CLI::App arguments("Plays a journey against the client, off screen.");
    arguments.add_option("journey", journey, "The journey's file")->required();
    arguments.add_option("--shots", options.shots, "The folder for its pictures");
    arguments.add_option("--seed", options.seed, "The seed of all that is random");
    CLI11_PARSE(arguments, argc, argv);

    try {
        drive::Stage stage(options);
        return drive::play(drive::loadJourney(journey), stage) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "luopo-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
