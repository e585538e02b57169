/*
 * Feeds invitation pushes into `InviteList` and shows on the icon whether that list holds any.
 */
#include "features/pvp/PvpActivity.h"

#include "features/pvp/Command.h"
#include "features/pvp/view/dialog.h"

namespace pvp {

void PvpActivity::start() {
    updateIcon();
    dialog::show(guarded([this] {
        // The dialog had taken `onInvitedPk` over, so the handler is registered anew, and then the
        // badge catches up with what happened meanwhile.
        registerHandler();
        updateIcon();
    }));
}

void PvpActivity::destory() {
    _handler.reset();
    AbstractActivity::destory();
}

void PvpActivity::registerHandler() {
    _handler =
        message::helper::scopedExtendMessageHandler(Command::onInvitedPk, [this](nxq::View push) {
            InviteList::getInstance().follow(Invitation::parse(push));
            updateIcon();
        });
}

void PvpActivity::updateIcon() const {
    _icon.setPrompt(InviteList::getInstance().getInviteListCount() > 0);
}

}  // namespace pvp
