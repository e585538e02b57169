// The recharge rewards that screens ask for by name, and the states that a reward can be in.
#pragma once

namespace vip::charge {

struct VipChargeKey {
    /// The VIP's daily gift.
    static constexpr int VIP_DAILY_UPGRADE = 2;
};

enum class VipChargeResult {
    /// The counter has not reached the target.
    CAN_NOT_GET = 1,
    CAN_GET = 2,
    /// Taken as often as it may be.
    HAS_GET = 3,
};

}  // namespace vip::charge
