/*
 * Looks after the gift icon from start-up to the last claim. `_onStart` asks for the VIP record;
 * its arrival picks the screen, starts the check for claimable bags and enables the icon, and
 * `_start` opens the screen picked.
 */
#include "features/giftbag/GiftBagActivity.h"

#include "features/giftbag/GiftBagEvent.h"
#include "features/giftbag/view/NoVipPanel.h"
#include "features/giftbag/view/VipPanel.h"
#include "features/vip/VipService.h"

namespace giftbag {

void GiftBagActivity::_create(const ActivityParam& /*param*/) {
    keep(bus().addEventListener(GiftBagEvent::GAIN, [this] { onGain(); }));
}

void GiftBagActivity::_onStart() {
    vip::VipService::getInstance().getMyVipInfo(
        guarded([this](const vip::VipInfo& info) { onVipInfo(info); }));
}

void GiftBagActivity::onVipInfo(const vip::VipInfo& info) {
    // A trial VIP has no gift bags of a VIP.
    _screen = info.getVipType() == vip::VipType::VIP ? Screen::VIP : Screen::NO_VIP;
    _info = info;
    auto prompt = guarded([icon = _icon](bool claimable) {
        if (claimable) icon.updateIcon(IconState::prompt);
    });
    if (_screen == Screen::VIP)
        VipPanel::checkResult(prompt, info);
    else
        NoVipPanel::checkResult(prompt, info);
    _icon.setEnabled(true);
}

void GiftBagActivity::_start() {
    if (!_info) return;
    if (_screen == Screen::VIP)
        openPanel<VipPanel>({.showCloseButton = true}, *_info);
    else
        openPanel<NoVipPanel>({.showCloseButton = true}, *_info);
}

void GiftBagActivity::onGain() {
    // The screens raise their count before they dispatch `GAIN`, so the claim just made is
    // included. Before the VIP record comes, this asks `NoVipPanel`, but the test of `_screen`
    // below discards the answer.
    const bool allGained = _screen == Screen::VIP ? VipPanel::isAllGain() : NoVipPanel::isAllGain();
    if (_screen && allGained) _icon.updateIcon(IconState::finish);
}

}  // namespace giftbag
