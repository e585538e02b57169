/*
 * Fills the two lists of the friends dialog from `BuddyService` and sends the answers to requests.
 * A tab creates its grid, loads its entries, keeps a copy of them and reloads the grid with their
 * count; the grid then calls back into `getItem` for a cell. Bus events start the load again. Row
 * objects are shared by the listeners of their cell, which keeps them alive after `getItem`
 * returns.
 */
#include "features/buddy/view/tabs.h"

#include "engine/text/Label.h"
#include "features/buddy/BuddyEvent.h"
#include "features/buddy/BuddyService.h"
#include "features/usercard/UserCardManager.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/shader.h"

namespace buddy {
namespace {

using engine::Label;

constexpr float ROW_HEIGHT = 98;

// The two `userName` overloads let `openCardOnTap` serve both kinds of row.
const std::string& userName(const SearchView& row) {
    return row.getBuddy()->getUserName();
}

const std::string& userName(const RequestView& row) {
    return row.getRequestUserName();
}

/// `row` gives the user name, and lives as long as the tap.
template <class Row>
void openCardOnTap(engine::Node& item, std::shared_ptr<const Row> row) {
    // Captures the shared pointer by value: the caller's own pointer ends with `getItem`, long
    // before a tap.
    const auto openCard = [row] {
        usercard::UserCardManager::getInstance().showUserCardByUsername(userName(*row));
    };
    const auto pulse = [&item] { uihelper::onClickNode(item); };
    uihelper::addCellTapListener(item, {.onTap = openCard, .onPress = pulse});
}

}  // namespace

// Must run before the first load, because `reloadItem` goes through `_list` without a null check.
void ListTab::createList(std::string_view rowLayout) {
    const auto fill = [this](Node& item, std::size_t index) { getItem(item, index); };
    _list = &add<ui::Grid>(
        getContentSize(), _indicator,
        ui::Grid::Cells{
            .rowLayout = rowLayout, .rowHeight = ROW_HEIGHT, .cellPath = "item", .fill = fill});
}

void SearchPanel::init() {
    createList("activity/buddy/item2.csb");
    loadBuddys();
    for (const auto change : {BuddyEvent::BUDDY_STATE_UPDATE, BuddyEvent::BUDDY_REMOVE}) {
        keep(bus().addEventListener(change, [this] { loadBuddys(); }));
    }
    keep(bus().addEventListener(BuddyEvent::BUDDY_ADDED, [this](const BuddyEvent& event) {
        // An added event that carries `re` does not reload the friends.
        if (!event.subject.re) loadBuddys();
    }));
}

void SearchPanel::loadBuddys() {
    BuddyService::getInstance().getBuddyList(guarded([this](const BuddyList& buddies) {
        // The copy and the count change together, so an index from the grid stays inside
        // `_buddies`, which `getItem` reads unchecked.
        _buddies = buddies;
        reloadItem(_buddies.size());
    }));
}

void SearchPanel::getItem(Node& item, std::size_t index) {
    const auto row = std::make_shared<const SearchView>(_buddies[index]);
    const Buddy& buddy = *row->getBuddy();
    item.child<Label>("nickname").setString(buddy.getNickName());
    item.child<Label>("username").setString(buddy.getUserName());
    // A cell comes fresh, so an online friend's icon never has to be turned back from grey.
    if (!buddy.isOnline()) util::shader::setGrayScaleSprite(item.child<engine::Sprite>("icon"));
    openCardOnTap(item, row);
}

void RequestPanel::init() {
    createList("activity/buddy/item1.csb");
    loadRequests();
    keep(bus().addEventListener(BuddyEvent::BUDDY_PERMISSION_UPDATE, [this] {
        // Set before the load, so that its reply marks the new request as read.
        _hasUpdate = true;
        loadRequests();
    }));
    keep(bus().addEventListener(BuddyEvent::READ_PERMISSION, [this] { _hasUpdate = false; }));
}

void RequestPanel::loadRequests() {
    BuddyService::getInstance().getBuddyPermissionList(
        guarded([this](const BuddyRequestList& requests) {
            _requests = requests;
            reloadItem(_requests.size());
            // The flag is cleared before the call, so one update is marked once: if two loads are
            // under way, the first reply finds true and calls `readPermission`, and the second
            // finds false.
            if (std::exchange(_hasUpdate, false)) BuddyService::getInstance().readPermission();
        }));
}

void RequestPanel::getItem(Node& item, std::size_t index) {
    const auto row = std::make_shared<const RequestView>(*this, _requests[index]);
    item.child<Label>("name").setString(row->getRequestNickName());
    uihelper::addNodeClickEventListener(item.child("agree"), [row] { row->onAgree(); });
    uihelper::addNodeClickEventListener(item.child("disagree"), [row] { row->onDisagree(); });
    openCardOnTap(item, row);
}

void RequestPanel::answer(bool agree, const std::string& userName) {
    // The callback ignores the result, so the requests are loaded again after a refusal as well as
    // after a success.
    BuddyService::getInstance().sendBuddyPermissionResponse(
        agree, userName, guarded(modal::holdLoading(), [this] { loadRequests(); }));
}

void RequestView::onAgree() const {
    _list.answer(true, getRequestUserName());
}

void RequestView::onDisagree() const {
    _list.answer(false, getRequestUserName());
}

}  // namespace buddy
