// How the record's parsers read their fields. Whatever is required and missing, or out of range,
// throws MalformedRecord.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "features/battle/record/RecordTypes.h"
#include "native/Value.h"

namespace battle::fields {

[[noreturn]] void refuse(std::string_view key, std::string_view fault = "is missing");

template <class T>
T required(std::optional<T> value, std::string_view key) {
    if (!value) refuse(key);
    return std::move(*value);
}

nxq::View requiredMap(nxq::View data, std::string_view key);
nxq::View requiredList(nxq::View data, std::string_view key);

/// A required whole number from 0 to `count` - 1.
int index(nxq::View data, std::string_view key, int count);

/// Bounded far beyond any real HP, so that playback can add amounts up without overflow.
std::optional<Amount> amount(std::optional<double> number);

/// A code that the enumeration does not name is kept as it came.
template <class Enum>
std::optional<Enum> code(nxq::View value) {
    const auto number = value.integer();
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

/// Empty when the list is absent.
IdList ids(nxq::View text);

/// None when the list is absent or "".
std::optional<IdList> optionalIds(nxq::View text);

template <class Parse>
auto each(nxq::View list, Parse parse) {
    std::vector<std::invoke_result_t<Parse, nxq::View>> records;
    for (const nxq::View item : list.items()) records.push_back(parse(item));
    return records;
}

template <class Parse>
auto eachIfPresent(nxq::View list, Parse parse) {
    return list.present() ? std::optional(each(list, parse)) : std::nullopt;
}

}  // namespace battle::fields
