// What each recharge reward asks of the player's counters. The server keeps the counters; the
// client only knows the targets.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/util/lookup.h"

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
    return util::lookup::find(VIP_CHARGE_KEY_DEFINES, key, &VipChargeKeyDefine::key);
}

}  // namespace vip::charge
