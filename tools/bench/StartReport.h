// How a process whose start is timed tells of its frames: with a line "MOMENT NANOSECONDS KIB
// DRAWING" on a descriptor that the benchmark opens for it. The time is the system's monotonic
// clock, which the benchmark reads too; the memory is the peak so far of what this program has
// taken itself; the drawing is how long the main thread has spent in the graphics driver so far,
// which the benchmark sets aside, since this machine draws in software.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <GLES2/gl2.h>
#include <unistd.h>

namespace bench {

inline constexpr int REPORT_FD = 3;

inline std::int64_t monotonicNanos() {
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
}

/// In KiB. Unlike the `rusage` of a child, it leaves out what the process was before it started
/// this program.
inline long peakKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}

/// Waits for the frame to be done, which counts as drawing, then tells of it. Gives the time it
/// waited.
inline std::chrono::nanoseconds tell(const char* moment, std::chrono::nanoseconds drawing) {
    const std::int64_t waited = monotonicNanos();
    glFinish();
    const std::int64_t now = monotonicNanos();
    const std::chrono::nanoseconds wait(now - waited);
    char line[160];
    const int length =
        std::snprintf(line, sizeof line, "%s %lld %ld %lld\n", moment, static_cast<long long>(now),
                      peakKib(), static_cast<long long>((drawing + wait).count()));
    if (::write(REPORT_FD, line, static_cast<std::size_t>(length)) != length) ::_exit(1);
    return wait;
}

}  // namespace bench
