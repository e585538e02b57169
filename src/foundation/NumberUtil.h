// Draws a whole number from a sheet of digit pictures.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Context.h"
#include "engine/scene/Node.h"

/// Lays out the frames PREFIX_n.png from left to right, hanging from y 0: n is 0 to 9 for the
/// digits, 10 for plus and 11 for minus.
class DigitRow : public engine::Node {
public:
    /// Any frame, at `x`; the row grows by its width.
    engine::Node& addPicture(std::string_view frame, float x);
    /// The gap moves every digit after the first, once, and does not count in the width.
    void addNumber(std::string_view prefix, std::int64_t value, float gap, bool withSign);

    /// The row inside an outer node: centred in x, with its top half a digit below the origin.
    engine::NodePtr wrap();

private:
    engine::Size _extent;
};

class NumberUtil : public engine::Singleton<NumberUtil> {
public:
    /// The picture is the one beside the sheet.
    engine::NodePtr genArtNum(std::string_view sheet, std::string_view prefix, std::int64_t value,
                              float spacing, bool noSign = true) const;
};
