// What each level of a formation gives and costs. It is for reference only: which positions are
// open always comes from the server.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tactic::formation::Config {

struct Level {
    std::string effect;
    int money = 0;
    std::vector<int> positions;
};

/// The levels 1 to 10 of the formation of that name; none for an unknown name.
std::vector<Level> levels(std::string_view name);

}  // namespace tactic::formation::Config
