// Sorts the player's recharge rewards into those that can be taken, those taken and those out of
// reach, for the current connection, and claims them.
#pragma once

#include <optional>
#include <vector>

#include "connection/cache/caches.h"
#include "engine/Context.h"
#include "features/vip/charge/VipChargeKey.h"
#include "foundation/common/Callback.h"
#include "foundation/common/Guard.h"
#include "native/Value.h"

namespace vip::charge {

/// Keys, each list in the order of the reply.
struct VipChargeInfo {
    std::vector<int> cg;
    std::vector<int> hg;
    std::vector<int> cng;

    /// Skips an entry whose key the client does not know.
    static VipChargeInfo parse(nxq::View reply);
    std::optional<VipChargeResult> stateOf(int key) const;
};

class VipChargeService : public engine::Singleton<VipChargeService>, Guarded {
public:
    /// Answers at once from the cache. A load keeps no queue: when a second one is sent before the
    /// first reply, only the second caller hears of it.
    void loadChargeInfo(Callback<const VipChargeInfo&> callback = nullptr);
    /// None for a key that the server did not list.
    void getGainGiftState(int key, Callback<std::optional<VipChargeResult>> callback);
    /// The claim succeeded when the reply has no `r`.
    void gainBonus(int key, int materialKey, Reply callback);

    static bool succeeded(nxq::View reply) { return !reply["r"].present(); }

private:
    Online<VipChargeInfo> _info;
};

}  // namespace vip::charge
