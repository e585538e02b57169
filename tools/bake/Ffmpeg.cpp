/*
 * Builds up one ffmpeg command line and runs it, with a temporary folder for the inputs. The order
 * of calls is the order of the arguments, and ffmpeg applies options to the file that follows
 * them. Input files must be written before `run`, and vanish with the object.
 */
#include "tools/bake/Ffmpeg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

Ffmpeg::Ffmpeg(std::string place) : _place(std::move(place)) {
    std::string folder = std::filesystem::temp_directory_path() / "luopo-bake-XXXXXX";
    if (!::mkdtemp(folder.data())) throw Error(_place, "cannot make {}", folder);
    _folder = folder;
    addOptions("ffmpeg -nostdin -loglevel error -y");
}

Ffmpeg::~Ffmpeg() {
    // The overload with an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Ffmpeg::addOptions(std::string_view options) {
    for (auto& word : words(options)) _arguments.push_back(std::move(word));
}

Path Ffmpeg::addInput(std::string_view options, std::string_view extension) {
    // The argument count only grows, so it gives each input its own name.
    Path file = _folder / fmt::format("{}{}", _arguments.size(), extension);
    addOptions(options);
    _arguments.insert(_arguments.end(), {"-i", file});
    return file;
}

void Ffmpeg::run(std::string_view options, const Path& output) {
    addOptions(options);
    // The prefix stops ffmpeg from reading a colon in the path as a protocol.
    _arguments.push_back("file:" + output.string());
    std::vector<char*> argv;
    argv.reserve(_arguments.size() + 1);
    for (auto& argument : _arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw Error(_place, "the ffmpeg program is not installed");
    }
    int status = 0;
    // A non-zero status covers both a failing exit code and death by a signal.
    if (::waitpid(child, &status, 0) != child || status != 0) throw Error(_place, "ffmpeg failed");
}

}  // namespace bake
