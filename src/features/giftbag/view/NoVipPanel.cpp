/*
 * Loads the layout of the non-VIP bags, and turns the result codes of a batch check into a single
 * yes or no for the caller.
 */
#include "features/giftbag/view/NoVipPanel.h"

namespace giftbag {

void NoVipPanel::checkResult(Callback<bool> callback, const vip::VipInfo& info) {
    count() = 0;
    GiftBagService::getInstance().checkBatchGiftBag(
        idsToCheck(info), [callback](const ResultMap& codes) { callback(tally(codes)); });
}

void NoVipPanel::onRefused(nxq::View reply) {
    uihelper::createMessageBox("NoVipPanel:getGiftBag" + reply["res"].text().value_or(""));
}

void NoVipPanel::init() {
    bindBags(loadLayout("activity/giftbag/novip/main.csb"));
}

}  // namespace giftbag
