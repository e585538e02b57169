/*
 * Expands a compact table into full level lists. `levels` finds a row by name and walks its ten
 * entries, adding to one running `Level` and storing a copy of it at each step.
 */
#include "features/tactic/formation/Config.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace tactic::formation::Config {
namespace {

using PerLevel = std::array<int, 10>;

constexpr PerLevel USUAL_MONEY{100, 200, 500, 1000, 2000, 3000, 5000, 8000, 12000, 0};

struct Row {
    std::string_view name;
    std::string_view property;
    /// The position that each level opens; 0 for none.
    PerLevel opens;
    PerLevel money = USUAL_MONEY;
};

// Lists shorter than ten are filled with zeros, so eight values mean that levels 9 and 10 open
// nothing. A row without its own money takes `USUAL_MONEY`.
constexpr std::array<Row, 9> ROWS{{
    {"魔攻阵", "魔攻", {4, 5, 0, 6, 0, 1, 0, 9}},
    {"闪避阵", "闪避率", {6, 9, 0, 4, 0, 7, 0, 2}},
    {"命中阵", "命中率", {5, 1, 0, 3, 0, 7, 0, 9}},
    {"物攻阵", "物理攻击", {1, 5, 0, 4, 0, 8, 0, 9}},
    {"超攻阵", "超攻", {1, 2, 0, 3, 0, 5, 0, 8}},
    {"格挡阵", "格挡率", {5, 2, 0, 8, 0, 4, 0, 6}, {0, 0, 0, 0, 0, 0, 3000, 5000, 10000, 0}},
    {"物防阵", "物理防御", {8, 3, 0, 6, 0, 4, 0, 1}},
    {"暴击阵", "暴击率", {3, 6, 0, 2, 0, 7, 0, 4}},
    {"超级阵", "", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
}};

}  // namespace

std::vector<Level> levels(std::string_view name) {
    const auto* row = std::ranges::find(ROWS, name, &Row::name);
    if (row == ROWS.end()) return {};

    std::vector<Level> all;
    // Lives outside the loop so that positions add up: opens of 4, 5, 0, 6 give level 3 the
    // positions 4 and 5, and level 4 also 6.
    Level level;
    for (std::size_t i = 0; i < row->opens.size(); ++i) {
        if (!row->property.empty()) level.effect = fmt::format("{}+{}%", row->property, i + 1);
        if (row->opens[i] > 0) level.positions.push_back(row->opens[i]);
        level.money = row->money[i];
        all.push_back(level);
    }
    return all;
}

}  // namespace tactic::formation::Config
