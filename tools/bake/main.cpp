// luopo-bake: turns the asset sources into the files that the client loads.

#include <CLI/CLI.hpp>

#include "tools/bake/Baker.h"

int main(int argc, char** argv) try {
    bake::Options options;
    CLI::App app("Bakes asset sources into the files that the client loads");
    app.add_option("assets", options.assets, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "The folder to fill")->required();
    app.add_option("--stamps", options.stamps, "The file that remembers what is up to date")
        ->required();
    CLI11_PARSE(app, argc, argv);

    options.version = bake::hashOf(bake::readFile("/proc/self/exe"));
    const auto [written, removed] = bake::bakeAssets(options);
    if (written + removed > 0) fmt::print("Baked {} files, removed {}\n", written, removed);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
