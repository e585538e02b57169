// Keeps the week's and the month's sign-in states for the connection, and signs. A successful
// sign-in shows its reward, and the cached state follows it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "connection/cache/CachedLoad.h"
#include "engine/Context.h"
#include "features/sign/SignInfo.h"

namespace sign {

class SignService : public engine::Singleton<SignService>, Guarded {
public:
    SignService();

    /// Answers at once from the cache. Without a callback it always loads anew.
    void getSignInfo(Callback<const SignInfo&> callback);
    /// Every caller that asks before the reply is answered by it.
    void loadSignInfo(Callback<const SignInfo&> callback = nullptr);
    /// Hands on any reply; `r` 1 is success.
    void sign(Reply callback);
    /// From the sign-in until its reply comes or is given up.
    bool isSigning() const { return _signing != nullptr; }
    /// While a sign-in is out, its success runs `then` too, after its reward is shown: so a tab
    /// built meanwhile follows it. Otherwise does nothing.
    void afterSigning(std::function<void()> then);

    /// Answers at once from the cache. Without a callback it always loads anew.
    void getMonthSignInfo(Callback<const MonthSignInfo&> callback);
    /// Not queued: a later load takes the reply, and only its caller is answered.
    void loadMonthSignInfo(Callback<const MonthSignInfo&> callback = nullptr);
    /// Null when the cache does not answer.
    MonthSignInfo* _getMonthSignInfo() { return _monthSignInfo.get(); }
    /// Hands on any reply; `r` 1 is success. The refusals that say something show a message.
    void signMonth(Reply callback);
    /// The same for a day that was missed.
    void signMonthRepairePrize(Reply callback);
    /// From a claim of either kind until its reply comes or is given up. A second claim would
    /// take over the first one's reply, and its reward would be looked up under the wrong key.
    bool isClaimingMonth() const { return _claimingMonth != nullptr; }
    /// The same as `afterSigning`, for a claim of either kind.
    void afterClaimingMonth(std::function<void()> then);

private:
    /// What else a claim that is out runs at its success.
    using Followers = std::vector<std::function<void()>>;

    void claimMonth(std::string_view command, Reply callback);
    /// The reply function of a claim that is out in `out` until its reply comes or is given up.
    /// A success runs `onSuccess`, shows the reward of `key` and runs the followers; a refusal
    /// runs `onRefused`. Either is handed on.
    Reply claiming(std::shared_ptr<Followers>& out, int key, std::function<void()> onSuccess,
                   std::function<void(nxq::View)> onRefused, Reply callback);

    CachedLoad<SignInfo> _signInfo;
    Online<MonthSignInfo> _monthSignInfo;
    std::shared_ptr<Followers> _signing;
    std::shared_ptr<Followers> _claimingMonth;
};

}  // namespace sign
