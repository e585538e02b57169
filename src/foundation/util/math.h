// In-place sorts whose exact steps are part of what the player sees. Unlike `std::sort` they
// accept any order, "at most" included.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace util::math {

/// Sorts the first `count` elements; `before(a, b)` says that a may come before b. Equal elements
/// do not keep their order, and the HUD's rows depend on the one they get.
template <class List, class Before>
void heapSort(List& list, Before before, std::size_t count = SIZE_MAX) {
    const auto at = [&](std::size_t position) -> auto& { return list[position - 1]; };
    const auto siftDown = [&](std::size_t parent, std::size_t last) {
        for (std::size_t child = 2 * parent; child <= last; parent = child, child *= 2) {
            if (child < last && before(at(child), at(child + 1))) ++child;
            if (!before(at(parent), at(child))) return;
            std::swap(at(parent), at(child));
        }
    };

    count = std::min(count, std::size(list));
    for (std::size_t parent = count / 2; parent >= 1; --parent) siftDown(parent, count);
    for (std::size_t last = count; last >= 2; --last) {
        std::swap(at(1), at(last));
        siftDown(1, last - 1);
    }
}

/// Stable; `before(a, b)` says that a must come before b.
template <class List, class Before>
void insertSort(List& list, Before before, std::size_t count = SIZE_MAX) {
    count = std::min(count, std::size(list));
    for (std::size_t next = 1; next < count; ++next) {
        auto value = std::move(list[next]);
        std::size_t free = next;
        for (; free > 0 && before(value, list[free - 1]); --free) {
            list[free] = std::move(list[free - 1]);
        }
        list[free] = std::move(value);
    }
}

}  // namespace util::math
