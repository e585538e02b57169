/*
 * Asks LgiftbagService whether the player has joined, and uses the opposite answer twice: for the
 * icon's badge and for the validator's reply. A tap opens the claim dialog.
 */
#include "features/lgiftbag/LgiftbagActivity.h"

#include "features/lgiftbag/LgiftbagService.h"
#include "features/lgiftbag/view/LgiftbagPanel.h"

namespace lgiftbag {

void LgiftbagActivity::show(Callback<nxq::View> onClaimed) {
    modal::create(engine::create<LgiftbagPanel>(std::move(onClaimed)));
}

void LgiftbagActivity::_onStart() {
    LgiftbagService::getInstance().hasJoined(guarded([this](bool joined) {
        if (!joined) _icon.setPrompt(true);
    }));
    _icon.setEnabled(true);
}

void LgiftbagActivity::_start() {
    // Any reply ends the offer on this screen, a refusal too.
    show([icon = _icon](nxq::View) { survey::OneTimeOffer::leaveHud(icon); });
    // The icon is enabled again at once, without waiting for the claim's reply.
    _icon.setEnabled(true);
}

void LgiftbagValidor::valid(Callback<bool> callback) {
    LgiftbagService::getInstance().hasJoined([callback](bool joined) { callback(!joined); });
}

}  // namespace lgiftbag
