// Makes a text safe to put into an address or a form.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

/// Leaves the unreserved characters as they are, and those in `kept`.
inline std::string percentEncode(std::string_view text, std::string_view kept = {}) {
    constexpr std::string_view UNRESERVED = "-._~";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) || UNRESERVED.find(c) != UNRESERVED.npos ||
                           kept.find(c) != kept.npos;
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace engine
