/*
 * Turns a number into a row of sprites, one for each digit and optionally one for the sign. The
 * row's extent serves as the cursor: each picture starts at the width so far and then widens it,
 * and wrap uses the total to centre the row.
 */
#include "foundation/NumberUtil.h"

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace {

constexpr int PLUS = 10;
constexpr int MINUS = 11;

}  // namespace

engine::Node& DigitRow::addPicture(std::string_view frame, float x) {
    auto& picture = add<engine::Sprite>(frame);
    picture.setName(std::string(frame));
    picture.setAnchorPoint({0, 1});
    picture.setPositionX(x);
    // Widths add up, but the height is that of the latest picture.
    _extent = {_extent.width + picture.getContentSize().width, picture.getContentSize().height};
    return picture;
}

void DigitRow::addNumber(std::string_view prefix, std::int64_t value, float gap, bool withSign) {
    const auto addGlyph = [&](int number, float shift) {
        addPicture(fmt::format("{}_{}.png", prefix, number), _extent.width + shift);
    };
    // Zero gets no sign.
    if (withSign && value != 0) addGlyph(value > 0 ? PLUS : MINUS, 0);

    float shift = 0;
    for (const char digit : std::to_string(value)) {
        // The minus character is skipped because the sign has its own picture, so without a sign
        // -12 shows as 12. The exchange gives 0 once and the gap afterwards: digits 20 wide with
        // gap 5 start at 0, 25 and 45.
        if (digit != '-') addGlyph(digit - '0', std::exchange(shift, gap));
    }
}

engine::NodePtr DigitRow::wrap() {
    setPosition(-_extent.center());
    // The outer node leaves callers free to set a position without undoing the centring.
    auto outer = engine::create<engine::Node>();
    outer->addChild(shared_from_this());
    return outer;
}

engine::NodePtr NumberUtil::genArtNum(std::string_view sheet, std::string_view prefix,
                                      std::int64_t value, float spacing, bool noSign) const {
    // Loaded first, since the sprites find their frames by name.
    engine::SpriteFrameCache::getInstance().addSpriteFrames(sheet);
    const auto row = engine::create<DigitRow>();
    row->addNumber(prefix, value, spacing, !noSign);
    return row->wrap();
}
