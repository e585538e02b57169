/*
 * Keeps the icon's badge in step with unread friend requests, from one query at creation and bus
 * events after that, and hands the flag to the panel on opening.
 */
#include "features/buddy/BuddyActivity.h"

#include "features/buddy/BuddyEvent.h"
#include "features/buddy/BuddyService.h"
#include "features/buddy/view/BuddyPanel.h"

namespace buddy {

void BuddyActivity::_create(const ActivityParam& /*param*/) {
    BuddyService::getInstance().hasUnReadBuddyRequest(guarded([this](bool unread) {
        // A negative answer is ignored, so it can't clear a badge that an event has set meanwhile.
        if (unread) setUnread(true);
    }));
    keep(bus().addEventListener(BuddyEvent::READ_PERMISSION, [this] { setUnread(false); }));
    keep(bus().addEventListener(BuddyEvent::BUDDY_PERMISSION_UPDATE, [this] { setUnread(true); }));
}

void BuddyActivity::_start() {
    openPanel<BuddyPanel>({.showCloseButton = true}, _hasUpdate);
}

void BuddyActivity::setUnread(bool unread) {
    _hasUpdate = unread;
    _icon.setPrompt(unread);
}

}  // namespace buddy
