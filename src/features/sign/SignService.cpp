/*
 * A claim takes a reward key, sends it with the request, and leaves the reply to the function that
 * `claiming` builds, which updates the cached state, shows the bonus under the same key and then
 * runs the caller's callback. The week's state is loaded through its cache object, while the
 * month's is requested and stored by this code.
 */
#include "features/sign/SignService.h"

#include <array>
#include <optional>
#include <utility>

#include "features/material/AmountUpdateService.h"
#include "features/material/Gain.h"
#include "features/sign/SignClient.h"
#include "foundation/ui/uihelper.h"

namespace sign {
namespace {

struct MonthResult {
    int code;
    std::string_view text;
};

constexpr std::array<MonthResult, 2> MONTH_RESULTS{{
    {-2, "已经签过了"},
    {-3, "参数错误"},
}};

using message::succeeded;

/// Only for the refusals that say more than nothing.
std::optional<std::string_view> monthResultText(std::optional<int> code) {
    // An empty code equals no entry, so a reply without an integer `r` gives no text, and neither
    // does a code outside the table.
    for (const MonthResult& result : MONTH_RESULTS) {
        if (result.code == code) return result.text;
    }
    return std::nullopt;
}

int takeRewardKey() {
    return material::AmountUpdateService::getInstance().getServerMaterialKey();
}

}  // namespace

SignService::SignService() : _signInfo(SignClient::getSignInfo, SignInfo::build) {}

void SignService::getSignInfo(Callback<const SignInfo&> callback) {
    if (!callback) return loadSignInfo();
    _signInfo.get(std::move(callback));
}

void SignService::loadSignInfo(Callback<const SignInfo&> callback) {
    _signInfo.load(std::move(callback));
}

void SignService::sign(Reply callback) {
    const int key = takeRewardKey();
    // Raises the cached count in place, so that a tab opened later shows the new sign-in without
    // another query. With nothing cached there is nothing to raise, and the next load brings the
    // count.
    const auto onSigned = guarded([this] {
        if (SignInfo* info = _signInfo.peek()) info->onSigned();
    });
    SignClient::sign(key, claiming(
                              key, onSigned, [](nxq::View) {}, std::move(callback)));
}

void SignService::getMonthSignInfo(Callback<const MonthSignInfo&> callback) {
    if (!callback) return loadMonthSignInfo();
    if (MonthSignInfo* cached = _monthSignInfo.get()) return callback(*cached);
    loadMonthSignInfo(std::move(callback));
}

void SignService::loadMonthSignInfo(Callback<const MonthSignInfo&> callback) {
    // Only the storing is guarded, as it alone touches this service. The caller gets a state built
    // from the reply itself, not one read back from the cache.
    const auto store =
        guarded([this](nxq::View reply) { _monthSignInfo.put(MonthSignInfo::build(reply)); });
    SignClient::getMonthSignInfo([store, callback](nxq::View reply) {
        store(reply);
        callback(MonthSignInfo::build(reply));
    });
}

void SignService::signMonth(Reply callback) {
    claimMonth(SignClient::CMD_SIGN_MONTH, std::move(callback));
}

void SignService::signMonthRepairePrize(Reply callback) {
    claimMonth(SignClient::CMD_SIGN_MONTH_REPAIRE_PRIZE, std::move(callback));
}

void SignService::claimMonth(std::string_view command, Reply callback) {
    const int key = takeRewardKey();
    const auto onClaimed = guarded([this] {
        if (MonthSignInfo* info = _monthSignInfo.get()) info->onClaimed();
    });
    const auto onRefused = [](nxq::View reply) {
        if (const auto text = monthResultText(reply["r"].integer()))
            uihelper::createMessageBox(*text);
    };
    SignClient::signMonth(command, key, claiming(key, onClaimed, onRefused, std::move(callback)));
}

Reply SignService::claiming(int key, std::function<void()> onSuccess,
                            std::function<void(nxq::View)> onRefused, Reply callback) {
    // Captures by copy, since the reply comes after this call has returned. The callback runs
    // last, so it finds a successful claim already counted in the cache.
    return [=](nxq::View reply) {
        if (succeeded(reply)) {
            onSuccess();
            material::Gain::showBonus(key);
        } else {
            onRefused(reply);
        }
        callback(reply);
    };
}

}  // namespace sign
