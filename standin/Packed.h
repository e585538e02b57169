// The packed texts of the wire and the data files, such as "11#12#13".
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace standin {

inline std::vector<std::string> piecesOf(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// Throws for a piece that is not a number.
inline std::vector<int> numbersIn(const std::string& text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : piecesOf(text, separator)) numbers.push_back(std::stoi(piece));
    return numbers;
}

std::string packed(const auto& values) {
    return fmt::to_string(fmt::join(values, "#"));
}

}  // namespace standin
