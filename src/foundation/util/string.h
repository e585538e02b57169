// Cuts the packed strings of server data and tables ("3#0#12") into lists.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "native/Value.h"

namespace util::string {

/// Every piece between the separators, empty ones included. An empty text has no pieces.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// A number is cut as its decimal text, and an absent value has no pieces.
std::vector<std::string> split(nxq::View value, std::string_view separator);

/// The pieces that read as numbers, so the list may be shorter than that of `split`. Fractions
/// are kept unless whole numbers are asked for: `splitToInt<int>(reply["ids"], "#")`.
template <class Number = double, class Text>
std::vector<Number> splitToInt(const Text& text, std::string_view separator) {
    std::vector<Number> numbers;
    for (const std::string& piece : split(text, separator)) {
        const auto number = nxq::parseNumber(piece);
        if constexpr (std::floating_point<Number>) {
            if (number) numbers.push_back(*number);
        } else if (const auto whole = nxq::toInteger<Number>(number)) {
            numbers.push_back(*whole);
        }
    }
    return numbers;
}

/// "01:15" for 75, and "100:00" for 6000. Less than none is "00:00".
std::string minutesAndSeconds(std::int64_t seconds);

std::vector<std::uint8_t> toByteArray(std::string_view text);

}  // namespace util::string
