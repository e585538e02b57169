// The recharge-reward requests of the VIP extension.
#pragma once

#include <string_view>
#include <utility>

#include "connection/message/request.h"

namespace vip::charge {

struct VipChargeClient : message::Client<Extension::VipExtension> {
    static constexpr std::string_view cmdGetVipChargeInfos = "21_0_A";
    static constexpr std::string_view cmdGainBonus = "21_0_C";

    static void getVipChargeInfos(Reply reply) {
        request(cmdGetVipChargeInfos, {}, std::move(reply));
    }

    /// The reward key travels as `c` here, not as `ci`.
    static void gainBonus(int key, int materialKey, Reply reply) {
        request(cmdGainBonus, {{"k", key}, {"c", materialKey}}, std::move(reply));
    }
};

}  // namespace vip::charge
