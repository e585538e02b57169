// Finds a row of a table, or a record of a list, by one of its fields.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>

namespace util::lookup {

/// The first element whose `field` equals `key`, or null: `find(DAYS, day, &Day::number)`. The
/// range must outlive the pointer, so a temporary is refused.
template <std::ranges::forward_range Range, class Key, class Field = std::identity>
constexpr auto* find(Range& range, const Key& key, Field field = {}) {
    const auto found = std::ranges::find(range, key, field);
    return found == std::ranges::end(range) ? nullptr : std::addressof(*found);
}

}  // namespace util::lookup
