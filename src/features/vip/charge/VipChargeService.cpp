/*
 * Turns the server's reply about recharge rewards into three lists of keys and keeps them in
 * `_info`. A state query goes through the load, so it sends a request only when nothing is cached.
 * A successful claim edits the cached lists in place and spares a new load.
 */
#include "features/vip/charge/VipChargeService.h"

#include <algorithm>

#include "features/vip/charge/VipChargeClient.h"
#include "features/vip/charge/VipChargeKeyDefine.h"

namespace vip::charge {

VipChargeInfo VipChargeInfo::parse(nxq::View reply) {
    VipChargeInfo info;
    for (const nxq::View entry : reply["l"].items()) {
        const auto key = entry["k"].integer();
        const VipChargeKeyDefine* define = key ? findDefine(*key) : nullptr;
        if (!define) continue;
        // A missing counter counts as 0. With a target and a maximum of 1, `v` 1 and `g` 0 put the
        // key in `cg`, `v` 1 and `g` 1 in `hg`, and `v` 0 in `cng` whatever `g` says.
        const auto reached = entry["v"].int64().value_or(0) >= define->requiredChargeValue;
        const auto taken = entry["g"].int64().value_or(0);
        if (reached && taken < define->gainMaxTime)
            info.cg.push_back(*key);
        else if (reached)
            info.hg.push_back(*key);
        else
            info.cng.push_back(*key);
    }
    return info;
}

std::optional<VipChargeResult> VipChargeInfo::stateOf(int key) const {
    if (std::ranges::count(cg, key)) return VipChargeResult::CAN_GET;
    if (std::ranges::count(hg, key)) return VipChargeResult::HAS_GET;
    if (std::ranges::count(cng, key)) return VipChargeResult::CAN_NOT_GET;
    return std::nullopt;
}

// On a cache hit the callback runs before this returns. Otherwise it runs after the reply has been
// stored.
void VipChargeService::loadChargeInfo(Callback<const VipChargeInfo&> callback) {
    if (const VipChargeInfo* info = _info.get()) {
        if (callback) callback(*info);
        return;
    }
    VipChargeClient::getVipChargeInfos(guarded([this, callback](nxq::View reply) {
        const VipChargeInfo info = VipChargeInfo::parse(reply);
        _info.put(info);
        if (callback) callback(info);
    }));
}

void VipChargeService::getGainGiftState(int key,
                                        Callback<std::optional<VipChargeResult>> callback) {
    loadChargeInfo([key, callback](const VipChargeInfo& info) { callback(info.stateOf(key)); });
}

void VipChargeService::gainBonus(int key, int materialKey, Reply callback) {
    VipChargeClient::gainBonus(key, materialKey, guarded([this, key, callback](nxq::View reply) {
                                   VipChargeInfo* info = _info.get();
                                   // The cache is read when the reply comes, not when the claim is
                                   // sent. Without cached lists there is nothing to move.
                                   if (succeeded(reply) && info) {
                                       if (const auto taken = std::ranges::find(info->cg, key);
                                           taken != info->cg.end())
                                           info->cg.erase(taken);
                                       info->hg.push_back(key);
                                   }
                                   // Runs for a failed claim too, and after the move, so a
                                   // callback that asks for the state of a claimed key gets
                                   // `HAS_GET`.
                                   callback(reply);
                               }));
}

}  // namespace vip::charge
