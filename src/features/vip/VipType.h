// The kinds of VIP membership, as the server numbers them.
#pragma once

namespace vip {

enum class VipType { NON_VIP = 0, VIP = 1, TRIAL_VIP = 2 };

}  // namespace vip
