/*
 * Assembles a floating number from left to right: harm source icon, critical mark, then the
 * digits. The strong loss family also gets a blood splash, added after wrap() so that it hangs on
 * the finished node.
 */
#include "features/battle/util/BattleNumberUtil.h"

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "foundation/NumberUtil.h"

namespace battle {
namespace {

constexpr int CRITICAL_MARK = 12;
constexpr engine::Vec2 SPLASH_CENTER{-10, -40};

}  // namespace

engine::NodePtr BattleNumberUtil::genArtNum(Amount value, const Look& look) const {
    const auto row = engine::create<DigitRow>();
    // Tests for presence, not value, so source 0 still gets its icon.
    if (look.harmSource) {
        // Source 3 with value 50 gives battle_buff_harm_sour_3_2.png, with -50
        // battle_buff_harm_sour_3.png.
        const bool gain = *look.harmSource != POWER_ICON && value > 0;
        row->addPicture(
            fmt::format("battle_buff_harm_sour_{}{}.png", *look.harmSource, gain ? "_2" : ""), 0);
    }
    if (look.critical) row->addPicture(fmt::format("{}_{}.png", look.prefix, CRITICAL_MARK), 0);
    row->addNumber(look.prefix, value, look.gap, !look.noSign);

    auto number = row->wrap();
    if (look.prefix == STRONG_LOSS) {
        auto& splash =
            number->addChild(engine::create<engine::Sprite>("battle_blood_effect.png"), -1);
        splash.setPosition(SPLASH_CENTER);
        splash.setScaleX(look.flip ? 1 : -1);
    }
    return number;
}

}  // namespace battle
