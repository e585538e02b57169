// What the stand-in is given when it starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace standin {

/// A folder of the build tree, which lies beside the program's own "bin".
std::filesystem::path besideProgram(const std::filesystem::path& folder);

std::int64_t systemMillis();

struct Options {
    std::filesystem::path res = besideProgram("res");
    std::filesystem::path scenarios = besideProgram("scenarios");
    /// The wall time in milliseconds since 1970.
    std::function<std::int64_t()> clock = systemMillis;
    unsigned seed = 1;
    /// 0 picks a free port.
    std::uint16_t httpPort = 0;
    std::uint16_t gamePort = 0;
};

}  // namespace standin
