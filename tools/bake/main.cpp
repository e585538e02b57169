// luopo-bake: turns the asset sources into the files that the client loads.

#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "tools/bake/Baker.h"
#include "tools/bake/Fonts.h"

namespace {

/// The first line that the ffmpeg program prints of its version, or nothing without it.
std::string ffmpegVersion() {
    const std::unique_ptr<FILE, decltype(&::pclose)> output(
        ::popen("ffmpeg -version 2>/dev/null", "r"), ::pclose);
    std::string line(200, '\0');
    if (!output || !std::fgets(line.data(), static_cast<int>(line.size()), output.get())) return {};
    return line.substr(0, line.find('\0'));
}

/// Stands for all that the files depend on besides the sources: the baker itself, and what an
/// upgrade of the system's packages may change under it.
bake::Hash toolsVersion() {
    std::string tools = bake::readFile("/proc/self/exe");
    for (const char* font : {bake::TEXT_FONT, bake::EMOJI_FONT}) {
        std::error_code absent;
        if (std::filesystem::exists(font, absent)) tools += bake::readFile(font);
    }
    return bake::hashOf(tools + ffmpegVersion());
}

}  // namespace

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

    options.version = toolsVersion();
    const auto [written, removed] = bake::bakeAssets(options);
    if (written + removed > 0) fmt::print("Baked {} files, removed {}\n", written, removed);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
