// Counts heap allocations, for benchmarks that promise to make none.
#pragma once

#include <cstddef>

/// How often this thread has called `operator new`.
std::size_t allocationCount();
