#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t allocationCount() {
    return count;
}

// The address sanitizer brings its own operators, and figures measured under it mean little.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
#endif
