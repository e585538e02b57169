// The tasks that are rewarded with diamonds.
#pragma once

#include <algorithm>
#include <array>

namespace task {

struct DiamondTaskConfig {
    static constexpr int SEA_ROUTE = 116;
    static constexpr int SWIMMING = 64;
    static constexpr std::array config{SEA_ROUTE, SWIMMING};

    static constexpr bool isDiamondTask(int taskId) {
        return std::ranges::find(config, taskId) != config.end();
    }
};

}  // namespace task
