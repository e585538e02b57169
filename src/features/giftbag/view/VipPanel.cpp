/*
 * Joins two sources of gifts: the bags that GiftBagService checks in a batch, and the daily gift,
 * whose state and claim go through VipChargeService. checkResult() asks them one after the other
 * and reports once both have answered. On the open screen, the day button is disabled either by
 * checkDayGiftBag() or by a successful claim.
 */
#include "features/giftbag/view/VipPanel.h"

#include "features/vip/charge/VipChargeService.h"

namespace giftbag {

using vip::charge::VipChargeKey;
using vip::charge::VipChargeResult;
using vip::charge::VipChargeService;

void VipPanel::checkResult(Callback<bool> callback, const vip::VipInfo& info) {
    count() = 0;
    GiftBagService::getInstance().checkBatchGiftBag(
        idsToCheck(info), [callback](const ResultMap& codes) {
            const bool claimable = tally(codes);
            VipChargeService::getInstance().getGainGiftState(
                VipChargeKey::VIP_DAILY_UPGRADE, [callback, claimable](auto state) {
                    // A daily gift already taken adds to the count. With no claimable bag, HAS_GET
                    // answers false and CAN_GET true.
                    if (state == VipChargeResult::HAS_GET) ++count();
                    callback(claimable || state == VipChargeResult::CAN_GET);
                });
        });
}

void VipPanel::init() {
    engine::Node& main = loadLayout("activity/giftbag/vip/main.csb").child("main");
    _day = &main.child<engine::Widget>("day");
    uihelper::addNodeClickEventListener(*_day, [this] { gainDayGiftBag(); });
    bindBags(main);
    checkDayGiftBag();
}

void VipPanel::checkDayGiftBag() {
    VipChargeService::getInstance().getGainGiftState(
        VipChargeKey::VIP_DAILY_UPGRADE, guarded([this](std::optional<VipChargeResult> state) {
            // An empty state differs from CAN_GET too, so an unknown state disables the button.
            if (state != VipChargeResult::CAN_GET) uihelper::setButtonDisabled(*_day);
        }));
}

void VipPanel::gainDayGiftBag() {
    const int materialKey = material::AmountUpdateService::getInstance().getServerMaterialKey();
    // The reward and the count do not depend on the screen.
    auto onReply = [day = _day->weak_from_this(), materialKey](nxq::View reply) {
        if (!VipChargeService::succeeded(reply)) return;
        // The reply may come after the screen has closed: a button that is gone is skipped, and
        // onGained() still runs.
        if (const auto button = day.lock())
            uihelper::setButtonDisabled(static_cast<engine::Widget&>(*button));
        onGained(materialKey, GiftBagEvent::Key::dayGained);
    };
    VipChargeService::getInstance().gainBonus(VipChargeKey::VIP_DAILY_UPGRADE, materialKey,
                                              Guarded::holding(modal::holdLoading(), onReply));
}

}  // namespace giftbag
