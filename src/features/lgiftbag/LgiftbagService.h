// The gift that each account claims once, through the configurable activity 180.
#pragma once

#include <string_view>

#include "engine/Context.h"
#include "features/survey/OneTimeOffer.h"
#include "foundation/common/Guard.h"
#include "native/Value.h"

namespace lgiftbag {

class LgiftbagService : public engine::Singleton<LgiftbagService>, Guarded {
public:
    static constexpr int ACTIVITY_ID = 180;
    static constexpr std::string_view FLAG_FILE = "lgiftbag.bin";

    LgiftbagService();

    void hasJoined(Callback<bool> callback) { _offer.hasJoined(std::move(callback)); }

    /// Claims the gift. On success the device remembers it and the reward shows; the callback gets
    /// any reply.
    void get(Callback<nxq::View> callback);

private:
    void onClaimed(int rewardKey, nxq::View reply);

    survey::OneTimeOffer _offer;
};

}  // namespace lgiftbag
