// The month's grid: 28 days, of which thirteen have layouts of their own. Each claim gives crystal
// shards, and some days give a full VIP of a given level more.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "features/vip/VipInfo.h"

namespace sign {

/// The grid has this many days, and claims beyond them give nothing.
constexpr int MONTH_DAYS = 28;
/// The item that the claims give.
constexpr int CRYSTAL_SHARD = 759;
constexpr int ORDINARY_AMOUNT = 2;
constexpr std::string_view ORDINARY_LAYOUT = "activity/sign/month/item.csb";

struct SpecialDay {
    int day;
    std::string_view layout;
    int amount;
    /// Both or neither.
    std::optional<int> vipExtra{};
    std::optional<int> vipLevel{};
};

// clang-format off
constexpr std::array SPECIAL_DAYS{
    SpecialDay{2, "activity/sign/month/day2.csb", 2, 1, 1},
    SpecialDay{3, "activity/sign/month/day3.csb", 5},
    SpecialDay{4, "activity/sign/month/day4.csb", 2, 1, 1},
    SpecialDay{6, "activity/sign/month/day6.csb", 2, 1, 2},
    SpecialDay{8, "activity/sign/month/day8.csb", 5},
    SpecialDay{9, "activity/sign/month/day9.csb", 2, 1, 2},
    SpecialDay{12, "activity/sign/month/day12.csb", 8, 1, 3},
    SpecialDay{16, "activity/sign/month/day16.csb", 10, 1, 3},
    SpecialDay{20, "activity/sign/month/day20.csb", 2, 1, 4},
    SpecialDay{21, "activity/sign/month/day21.csb", 16},
    SpecialDay{24, "activity/sign/month/day24.csb", 2, 2, 5},
    SpecialDay{27, "activity/sign/month/day27.csb", 2, 3, 6},
    SpecialDay{28, "activity/sign/month/day28.csb", 20},
};
// clang-format on

/// Null for an ordinary day.
const SpecialDay* findSpecialDay(int day);

/// The crystal shards that a claim of the day gives this player: 0 beyond the grid.
int getNum(int day, const std::optional<vip::VipInfo>& vip);

/// A picture for a day or a slot, in the small tables of the sign-in's looks.
struct NumberedFrame {
    int number;
    std::string_view frame;
};

std::optional<std::string_view> findFrame(std::span<const NumberedFrame> frames, int number);

/// The frame that replaces a day's plate, if any.
std::optional<std::string_view> plateFrame(int day);

/// The grid's vertical content offset that shows the next day to claim, for a grid that scrolls
/// by `range`: at the top up to day 4, then a seventh of the range lower for every 5 days.
float gridOffset(int nextDay, float range);

}  // namespace sign
