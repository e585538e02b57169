// Small pictures for the tests of drawing.
#pragma once

#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "engine/gfx/Texture.h"

namespace engine {

constexpr Color BLACK{0, 0, 0};
constexpr Color WHITE{255, 255, 255};
constexpr Color RED{255, 0, 0};
constexpr Color GREEN{0, 255, 0};
constexpr Color BLUE{0, 0, 255};
constexpr Color CLEAR{0, 0, 0, 0};

// Lets a failed check print a colour as #RRGGBBAA. It stands in the namespace of Color, where the
// test library's printer finds it.
inline std::ostream& operator<<(std::ostream& stream, Color color) {
    return stream << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

/// A chequer of square cells, given in rows from the top.
inline Image cells(const std::vector<std::vector<Color>>& rows, int side) {
    // The first row sets the width, so there must be one, and no row may be shorter.
    const int width = static_cast<int>(rows[0].size()) * side;
    const int height = static_cast<int>(rows.size()) * side;
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        // With two cells of side 20, i = 65 is row 1, column 25, which falls in cell 1 of row 0.
        const Color color = rows[i / width / side][i % width / side];
        rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    }
    return Image::fromRgba(width, height, rgba);
}

inline SpriteFrame frameOf(const std::vector<std::vector<Color>>& rows, int side = 20) {
    // The texture does not pass through the cache; it lives as long as a frame that holds it.
    return SpriteFrame::of(std::make_shared<Texture>(cells(rows, side)));
}

}  // namespace engine
