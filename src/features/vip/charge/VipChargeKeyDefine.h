// What each recharge reward asks of the player's counters. The server keeps the counters; the
// client only knows the targets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace vip::charge {

struct VipChargeKeyDefine {
    int key;
    std::int64_t requiredChargeValue;
    std::int64_t gainMaxTime;
};

constexpr std::array<VipChargeKeyDefine, 3> VIP_CHARGE_KEY_DEFINES{{
    {.key = 1002, .requiredChargeValue = 1, .gainMaxTime = 1},
    {.key = 2, .requiredChargeValue = 1, .gainMaxTime = 1},
    {.key = 3, .requiredChargeValue = 1, .gainMaxTime = 1},
}};

/// Null for a key that the client does not know.
constexpr const VipChargeKeyDefine* findDefine(int key) {
    const auto* define = std::ranges::find(VIP_CHARGE_KEY_DEFINES, key, &VipChargeKeyDefine::key);
    return define == VIP_CHARGE_KEY_DEFINES.end() ? nullptr : define;
}

}  // namespace vip::charge
