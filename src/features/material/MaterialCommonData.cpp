/*
 * Turns goods text into records and back. A list is cut at "#" and each entry at ":", and an entry
 * that can't be read is left out without spoiling the others.
 */
#include "features/material/MaterialCommonData.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/util/string.h"

namespace material {
namespace {

// A missing part gives `ABSENT` and a part that is no integer gives none: "4:5" has the number -1,
// while "4:5:1.5" is refused.
template <class T>
std::optional<T> integerAt(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size()) return MaterialTypeAndId::ABSENT;
    const auto number = nxq::parseNumber(parts[index]);
    if (number && *number != std::trunc(*number)) return std::nullopt;
    return nxq::toInteger<T>(number);
}

}  // namespace

std::optional<MaterialCommonData> MaterialCommonData::create(std::string_view entry) {
    const auto parts = util::string::split(entry, ":");
    const auto type = integerAt<int>(parts, 0);
    const auto id = integerAt<int>(parts, 1);
    const auto num = integerAt<std::int64_t>(parts, 2);
    // Without the test for no parts, all three would count as missing and pass as a record of -1,
    // -1, -1. Parts after the third are ignored.
    if (parts.empty() || !type || !id || !num) return std::nullopt;
    return MaterialCommonData(*type, *id, *num);
}

std::optional<std::vector<MaterialCommonData>> MaterialCommonData::parseStrToArray(
    std::optional<std::string_view> goods) {
    if (!goods || goods->empty()) return std::nullopt;
    std::vector<MaterialCommonData> records;
    for (const std::string& entry : util::string::split(*goods, "#")) {
        if (const auto record = create(entry)) records.push_back(*record);
    }
    // Can be an empty list, when the text had entries but none was readable.
    return records;
}

std::string MaterialCommonData::toString() const {
    return fmt::format("{}:{}:{}", getType(), getId(), _num);
}

}  // namespace material
