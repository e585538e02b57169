/*
 * Resolves folders from the program's own path through Linux's /proc: for /b/bin/app, "res"
 * becomes /b/res. Also reads the wall clock.
 */
#include "standin/Options.h"

#include <chrono>

namespace standin {

std::filesystem::path besideProgram(const std::filesystem::path& folder) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / folder;
}

std::int64_t systemMillis() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

}  // namespace standin
