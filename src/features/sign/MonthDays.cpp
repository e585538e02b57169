/*
 * Tells how many items a sign-in day brings, which frame it has and where the grid stands, from
 * fixed tables and without state.
 */
#include "features/sign/MonthDays.h"

#include <algorithm>
#include <array>

#include "foundation/util/lookup.h"

namespace sign {
namespace {

// In rows of four, these days are the ends of the first and the seventh row. Other days have no
// plate.
constexpr std::array<NumberedFrame, 4> PLATES{{
    {1, "activity/sign/dikuang_01.png"},
    {4, "activity/sign/dikuang_04.png"},
    {25, "activity/sign/dikuang_03.png"},
    {28, "activity/sign/dikuang_05.png"},
}};

bool isFullVipOf(const std::optional<vip::VipInfo>& vip, int level) {
    return vip && vip->getVipType() == vip::VipType::VIP && vip->getVipLevel() >= level;
}

}  // namespace

const SpecialDay* findSpecialDay(int day) {
    return util::lookup::find(SPECIAL_DAYS, day, &SpecialDay::day);
}

int getNum(int day, const std::optional<vip::VipInfo>& vip) {
    if (day < 1 || day > MONTH_DAYS) return 0;
    const SpecialDay* special = findSpecialDay(day);
    if (!special) return ORDINARY_AMOUNT;
    // The extra needs the full VIP type and at least the day's level. With an amount of 2, a level
    // of 3 and an extra of 1, level 3 gets 3 and level 2 gets 2.
    if (special->vipLevel && isFullVipOf(vip, *special->vipLevel)) {
        return special->amount + special->vipExtra.value_or(0);
    }
    return special->amount;
}

std::optional<std::string_view> findFrame(std::span<const NumberedFrame> frames, int number) {
    const auto found = std::ranges::find(frames, number, &NumberedFrame::number);
    if (found == frames.end()) return std::nullopt;
    return found->frame;
}

std::optional<std::string_view> plateFrame(int day) {
    return findFrame(PLATES, day);
}

float gridOffset(int nextDay, float range) {
    constexpr int ROWS = MONTH_DAYS / 4;
    const int steps = nextDay / 5;  // Whole steps only.
    // The cast comes before the division, which would otherwise drop the fraction. With 7 rows,
    // day 12 makes 2 steps and gives 2/7 of the range less the range, or -5/7 of it; days 1 to 4
    // give the whole negative range.
    return static_cast<float>(steps) / ROWS * range - range;
}

}  // namespace sign
