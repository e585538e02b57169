#include "foundation/util/string.h"

#include <algorithm>

#include <fmt/format.h>

namespace util::string {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) return pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> split(nxq::View value, std::string_view separator) {
    return split(value.text().value_or(""), separator);
}

std::string minutesAndSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::vector<std::uint8_t> toByteArray(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace util::string
