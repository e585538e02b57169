// Encodes sound and video through the ffmpeg program.
#pragma once

#include "tools/bake/Support.h"

namespace bake {

/// One run of the program, without a shell.
class Ffmpeg {
public:
    /// Errors name the place.
    explicit Ffmpeg(std::string place);
    ~Ffmpeg();
    Ffmpeg(const Ffmpeg&) = delete;
    Ffmpeg& operator=(const Ffmpeg&) = delete;

    /// Adds an input, and gives the temporary file that the caller must write it to.
    Path addInput(std::string_view options, std::string_view extension);

    /// Options are split at blanks.
    void run(std::string_view options, const Path& output);

private:
    void addOptions(std::string_view options);

    std::string _place;
    Path _folder;
    std::vector<std::string> _arguments;
};

}  // namespace bake
