// The requests of the gift-bag extension.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "connection/message/request.h"

namespace giftbag {

struct GiftBagClient : message::Client<Extension::GiftBagExtension> {
    static constexpr std::string_view cmdCheckGiftBag = "33_1";
    static constexpr std::string_view cmdGainGiftBag = "33_2";
    static constexpr std::string_view cmdCheckBatchGiftBag = "33_3";

    /// The reply has `id` and `res`. The screens ask with the batch form instead.
    static void checkGiftBag(int id, Reply reply) {
        request(cmdCheckGiftBag, {{"id", id}}, std::move(reply));
    }

    /// Takes `id`, and `ci`, `bi` and `pi` where they apply.
    static void gainGiftBag(nxq::Value params, Reply reply) {
        request(cmdGainGiftBag, std::move(params), std::move(reply));
    }

    /// The reply's `r` holds a code for each of its `ids`, place for place.
    static void checkBatchGiftBag(const std::vector<int>& ids, Reply reply) {
        request(cmdCheckBatchGiftBag, {{"ids", ids}}, std::move(reply));
    }
};

}  // namespace giftbag
