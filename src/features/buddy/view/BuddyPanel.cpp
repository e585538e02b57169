/*
 * Switches the friends dialog between its two tabs and shows whether a request is unread. The flag
 * given at construction is kept current by two bus events, drives the "prompt" node and is handed
 * to the request tab when that is built.
 */
#include "features/buddy/view/BuddyPanel.h"

#include "features/buddy/BuddyEvent.h"
#include "features/buddy/view/AddPanel.h"
#include "features/buddy/view/tabs.h"
#include "foundation/ghelper.h"
#include "foundation/ui/uihelper.h"

namespace buddy {

void BuddyPanel::init() {
    _main = &loadLayout("activity/buddy/buddy.csb").child("main");
    uihelper::addNodeClickEventListener(_main->child("add"), onAdd);

    // Ahead of the request tab's listeners: it reads a request while that is still announced.
    keep(bus().addEventListener(BuddyEvent::BUDDY_PERMISSION_UPDATE, [this] { setUnread(true); }));
    keep(bus().addEventListener(BuddyEvent::READ_PERMISSION, [this] { setUnread(false); }));
    setUnread(_hasUpdate);

    auto& search = _main->child<engine::Widget>("search");
    _tabs.add(search, [this] { onSearch(); });
    _tabs.add(_main->child<engine::Widget>("request"), [this] { onRequest(); });
    _tabs.setDefaultSelected(search);
}

// `args` follow the size and the loading bar: none for the friends, the unread flag for the
// requests.
template <class Tab, class... Args>
void BuddyPanel::showTab(Args... args) {
    // The old tab goes first, so two tabs never share the container.
    if (_tab) _tab->_destory();
    Node& container = _main->child("container");
    _tab = &container.add<Tab>(container.getContentSize(), _main->child<engine::LoadingBar>("gdt"),
                               args...);
}

void BuddyPanel::onSearch() {
    showTab<SearchPanel>();
}

void BuddyPanel::onRequest() {
    // The tab gets a copy of the flag, and follows later changes through its own listeners.
    showTab<RequestPanel>(_hasUpdate);
}

void BuddyPanel::onAdd() {
    ghelper::openDialogPanel<AddPanel>();
}

void BuddyPanel::setUnread(bool unread) {
    _hasUpdate = unread;
    _main->child("prompt").setOpacity(unread ? 255 : 0);
}

}  // namespace buddy
