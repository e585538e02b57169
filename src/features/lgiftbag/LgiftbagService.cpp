/*
 * Sends both requests of the gift under one activity id, told apart by `ai`: a query that feeds
 * the one-time offer, and a claim that carries a fresh reward key. After a successful claim the
 * offer is remembered and the goods filed under that key are shown.
 */
#include "features/lgiftbag/LgiftbagService.h"

#include "connection/ConfigurableActivityClient.h"
#include "connection/message/request.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/Gain.h"

namespace lgiftbag {

namespace {

// The values of `ai`.
constexpr int QUERY = 0;
constexpr int CLAIM = 1;

void query(Reply reply) {
    ConfigurableActivityClient::getInstance().sendMessage(
        std::move(reply), {{"ai", QUERY}, {"cai", LgiftbagService::ACTIVITY_ID}});
}

}  // namespace

LgiftbagService::LgiftbagService()
    : _offer(FLAG_FILE, std::nullopt, query, [](nxq::View reply) {
          // Only the text "1", unlike most flags: a number does not count.
          return reply["hg"].raw() == "1";
      }) {}

void LgiftbagService::get(Callback<nxq::View> callback) {
    // The key goes out as `ci` and is also captured for the reply, so that the bonus shown is the
    // one that this claim earned.
    const int key = material::AmountUpdateService::getInstance().getServerMaterialKey();
    const auto onReply = [this, key, callback = std::move(callback)](nxq::View reply) {
        onClaimed(key, reply);
        callback(reply);
    };
    ConfigurableActivityClient::getInstance().sendMessage(
        guarded(onReply), {{"ai", CLAIM}, {"cai", ACTIVITY_ID}, {"ci", key}});
}

void LgiftbagService::onClaimed(int rewardKey, nxq::View reply) {
    if (!message::succeeded(reply)) return;
    _offer.remember();
    material::Gain::showBonus(rewardKey);
}

}  // namespace lgiftbag
