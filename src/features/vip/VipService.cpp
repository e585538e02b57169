/*
 * Answers questions about the player's own VIP record through one cached load, and fetches other
 * players' records on request. The single-field getters all read that same record, so they share
 * its load and differ only in the field they pass on. A field that the server left out reaches the
 * callback as an empty optional.
 */
#include "features/vip/VipService.h"

#include "features/vip/VipClient.h"

namespace vip {

// The cached load is given both the request and the parser. The record sits under "info" in the
// reply, not at its top.
VipService::VipService()
    : _myInfo(VipClient::getMyVipInfo,
              [](nxq::View reply) { return VipInfo::parseInfo(reply["info"]); }) {}

void VipService::loadMyVipInfo(Callback<const VipInfo&> callback) {
    _myInfo.load(std::move(callback));
}

void VipService::getMyVipInfo(Callback<const VipInfo&> callback) {
    // With nobody to answer, the call serves as a refresh.
    if (!callback) return loadMyVipInfo();
    _myInfo.get(std::move(callback));
}

void VipService::getMyVipType(FieldCallback<VipType> callback) {
    _myInfo.get([callback](const VipInfo& info) { callback(info.getVipType()); });
}

void VipService::getMyVipLevel(FieldCallback<int> callback) {
    _myInfo.get([callback](const VipInfo& info) { callback(info.getVipLevel()); });
}

void VipService::getMyVipScore(FieldCallback<std::int64_t> callback) {
    _myInfo.get([callback](const VipInfo& info) { callback(info.getVipScore()); });
}

void VipService::getMyVipDetail(FieldCallback<std::int64_t> callback) {
    _myInfo.get([callback](const VipInfo& info) { callback(info.getVipDetail()); });
}

void VipService::getMyVipEndDate(FieldCallback<std::chrono::sys_seconds> callback) {
    _myInfo.get([callback](const VipInfo& info) { callback(info.getEndDate()); });
}

// Passes on the number counted when the record was parsed, without counting again.
void VipService::getMyVipLeftDays(FieldCallback<int> callback) {
    _myInfo.get([callback](const VipInfo& info) { callback(info.getLeftDay()); });
}

// The result goes only to the callback and leaves the player's own record untouched.
void VipService::getVipInfo(const std::vector<std::string>& names,
                            Callback<const std::vector<VipInfo>&> callback) {
    VipClient::getVipInfo(names, [callback](nxq::View reply) {
        std::vector<VipInfo> infos;
        // The list follows the entries of the reply, so match a record to a player by its user
        // name, not by its place in the names asked for.
        for (nxq::View info : reply["infos"].items()) infos.push_back(VipInfo::parseInfo(info));
        callback(infos);
    });
}

}  // namespace vip
