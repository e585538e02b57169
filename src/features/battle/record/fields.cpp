/*
 * Reads single fields for the record's parsers. Required ones end in refuse, which throws and
 * never returns, while optional ones give none or an empty list.
 */
#include "features/battle/record/fields.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/util/string.h"

namespace battle::fields {

void refuse(std::string_view key, std::string_view fault) {
    // For the key "trl" and the default fault the message is: "trl" is missing.
    throw MalformedRecord(fmt::format("\"{}\" {}", key, fault));
}

nxq::View requiredMap(nxq::View data, std::string_view key) {
    const nxq::View map = data[key];
    if (!map.present()) refuse(key);
    return map;
}

nxq::View requiredList(nxq::View data, std::string_view key) {
    const nxq::View list = data[key];
    if (!list.present()) refuse(key);
    // An empty map passes: a server's empty table may be written as either.
    if (list.text() || list.boolean() || !list.members().empty()) refuse(key, "is not a list");
    return list;
}

int index(nxq::View data, std::string_view key, int count) {
    const int value = required(data[key].integer(), key);
    // Comparing with the unconverted number refuses fractions, since 2.5 equals no whole value.
    if (value < 0 || value >= count || data[key].number() != value) refuse(key, "is out of range");
    return value;
}

std::optional<Amount> amount(std::optional<double> number) {
    constexpr double LIMIT = 1e13;
    if (!number) return std::nullopt;
    // Clamped before the conversion: 1e15 becomes 10000000000000.
    return nxq::toInteger<Amount>(std::clamp(*number, -LIMIT, LIMIT));
}

IdList ids(nxq::View text) {
    return util::string::splitToInt<int>(text, ",");
}

std::optional<IdList> optionalIds(nxq::View text) {
    // Tested first because ids alone would not tell an absent list from an empty one.
    if (text.text().value_or("").empty()) return std::nullopt;
    return ids(text);
}

}  // namespace battle::fields
