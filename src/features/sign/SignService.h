// Keeps the week's and the month's sign-in states for the connection, and signs. A successful
// sign-in shows its reward, and the cached state follows it.
#pragma once

#include <functional>
#include <string_view>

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

private:
    void claimMonth(std::string_view command, Reply callback);
    /// The reply function of a claim: a success runs `onSuccess` and shows the reward of `key`; a
    /// refusal runs `onRefused`. Either is handed on.
    static Reply claiming(int key, std::function<void()> onSuccess,
                          std::function<void(nxq::View)> onRefused, Reply callback);

    CachedLoad<SignInfo> _signInfo;
    Online<MonthSignInfo> _monthSignInfo;
};

}  // namespace sign
