// Keeps the player's own VIP record for the current connection, and asks for other players'.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "connection/cache/CachedLoad.h"
#include "engine/Context.h"
#include "features/vip/VipInfo.h"

namespace vip {

class VipService : public engine::Singleton<VipService> {
public:
    template <class T>
    using FieldCallback = Callback<std::optional<T>>;

    VipService();

    void init() { loadMyVipInfo(); }
    void loadMyVipInfo(Callback<const VipInfo&> callback = nullptr);
    /// Answers at once from the cache. Without a callback it always loads anew.
    void getMyVipInfo(Callback<const VipInfo&> callback = nullptr);

    void getMyVipType(FieldCallback<VipType> callback);
    void getMyVipLevel(FieldCallback<int> callback);
    void getMyVipScore(FieldCallback<std::int64_t> callback);
    void getMyVipDetail(FieldCallback<std::int64_t> callback);
    void getMyVipEndDate(FieldCallback<std::chrono::sys_seconds> callback);
    void getMyVipLeftDays(FieldCallback<int> callback);

    /// Never cached.
    void getVipInfo(const std::vector<std::string>& names,
                    Callback<const std::vector<VipInfo>&> callback);

private:
    CachedLoad<VipInfo> _myInfo;
};

}  // namespace vip
