/*
 * Draws the friends and the open invitations as lists, and turns a tap into an invite or an accept
 * through `Handshake`. `PvpPanel` makes the handshake listen and reloads the friends at buddy
 * events, while the badge and the invitation list follow `InviteList::changed`. Lists are emptied
 * and rebuilt at each change, not patched. Both ways to a battle first pass the formation check in
 * `whenReadyToFight`.
 */
#include "features/pvp/view/panels.h"

#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "features/buddy/BuddyEvent.h"
#include "features/buddy/BuddyService.h"
#include "features/pvp/Handshake.h"
#include "features/tactic/helper/data.h"
#include "features/tactic/view/dialog.h"
#include "foundation/ui/uihelper.h"
#include "shell/activity/ActivityLoader.h"

namespace pvp {
namespace {

using buddy::BuddyEvent;
using engine::Label;
using engine::ListView;
using engine::Node;

/// How a list lays its cells out: each is centred in its share of a row.
struct CellLayout {
    std::string_view path;
    std::size_t columns;
    float rowHeight;
};

constexpr CellLayout FRIEND_CELL{"pvp/Node.csb", 2, 106};
constexpr CellLayout INVITATION_CELL{"pvp/YingzhanNode.csb", 1, 80};

// Puts the cell into the last row, or into a new one when there is none or the last is full. With
// two columns, the third friend opens the second row.
Node& appendCell(ListView& list, const CellLayout& layout) {
    const auto& rows = list.getChildren();
    const float width = list.getContentSize().width;
    if (rows.empty() || rows.back()->getChildren().size() == layout.columns) {
        const auto row = engine::create<Node>();
        row->setContentSize({width, layout.rowHeight});
        list.pushBackItem(row);
    }
    Node& row = *rows.back();
    // Counted before the cell is added, or each cell would land one place too far. In a list 600
    // wide with two columns, the first cell is centred at 600 * 0.5 / 2 = 150 and the second at
    // 600 * 1.5 / 2 = 450.
    const float middle = static_cast<float>(row.getChildren().size()) + 0.5F;
    Node& cell = row.addChild(engine::Layout::require(layout.path));
    cell.setPosition({width * middle / static_cast<float>(layout.columns), layout.rowHeight / 2});
    return cell;
}

/// The formation may have to be loaded first; the indicator keeps a second tap out meanwhile.
void whenReadyToFight(const Guarded& owner, const std::function<void()>& fight) {
    const auto complain = [] {
        uihelper::createMessageBox(tactic::helper::data::EMPTY_FORMATION_TEXT);
    };
    // The check may answer late, so both outcomes are tied to the owner: a panel that has closed
    // meanwhile starts no fight and shows no complaint.
    tactic::helper::data::checkCanBattle(owner.guarded(modal::holdLoading(0.5s), fight),
                                         owner.guarded(complain));
}

}  // namespace

void PvpPanel::prepare(std::function<void()> done) {
    // `done` is passed on as the list's callback, so it runs only once the friends have come. The
    // guard is that of the opening dialog, since no panel exists yet in this static method.
    PanelWithImages::prepare(modal::opening().guarded(
        [done = std::move(done)] { buddy::BuddyService::getInstance().getBuddyList(done); }));
}

void PvpPanel::init() {
    // Set before all else, because the steps below and the later callbacks reach their nodes
    // through it.
    _layout = &loadLayout("pvp/Layer.csb");
    uihelper::addNodeClickEventListener(_layout->child("Button_2"), tactic::dialog::show);
    uihelper::addNodeClickEventListener(_layout->child("Button_3"),
                                        [] { ActivityLoader::startActivity("packActivity"); });
    initInvitationButton(_layout->child("Button_4"));

    loadFriends();
    // The panel is the owner, so its closing ends the handler for the invitation push, and
    // `PvpActivity` can register its own again.
    Handshake::getInstance().listen(*this);
    for (const auto change :
         {BuddyEvent::BUDDY_STATE_UPDATE, BuddyEvent::BUDDY_ADDED, BuddyEvent::BUDDY_REMOVE}) {
        keep(bus().addEventListener(change, [this] { loadFriends(); }));
    }
}

void PvpPanel::initInvitationButton(Node& button) {
    uihelper::addNodeClickEventListener(button, [] {
        modal::create(engine::create<InvitationPanel>(), {.showCloseButton = true});
    });

    // The badge is made once, as the lambda is built, and kept by reference. Each later call
    // updates that badge instead of adding another.
    const auto showCount = [&badge = uihelper::createBadgeView(button)] {
        const int count = InviteList::getInstance().getInviteListCount();
        badge.setNumber(count);
        badge.setVisible(count > 0);
    };
    // The signal tells only of later changes, and invitations may have been collected before the
    // dialog opened.
    showCount();
    keep(InviteList::getInstance().changed.connect(showCount));
}

void PvpPanel::loadFriends() {
    buddy::BuddyService::getInstance().getBuddyList(
        guarded([this](const buddy::BuddyList& friends) { showFriends(friends); }));
}

void PvpPanel::showFriends(const buddy::BuddyList& friends) {
    auto& list = _layout->child<ListView>("ListView_1");
    // `appendCell` goes on from the last row that it finds, so without this a reload would add the
    // friends a second time.
    list.removeAllItems();
    if (!friends.empty()) _layout->child("Text_1").setVisible(false);
    for (const buddy::BuddyPtr& buddy : friends) fillCell(appendCell(list, FRIEND_CELL), buddy);
}

void PvpPanel::fillCell(const Node& cell, const buddy::BuddyPtr& buddy) {
    cell.child<Label>("Text_1").setString(buddy->getNickName());
    auto& fight = cell.child<engine::Sprite>("fight");
    // An offline friend gets no listener, so a tap does nothing. `BUDDY_STATE_UPDATE` rebuilds the
    // cell when that changes.
    if (!buddy->isOnline()) return fight.setImage("pvp/disable.png");

    // Holds the buddy by shared pointer, because a reload may replace the list while the formation
    // is still being checked.
    const auto invite = [buddy] { Handshake::getInstance().invite(*buddy); };
    uihelper::addCellTapListener(fight,
                                 {.onTap = [this, invite] { whenReadyToFight(*this, invite); },
                                  .onPress = [&fight] { fight.setImage("pvp/select.png"); },
                                  .onRelease = [&fight] { fight.setImage("pvp/normal.png"); }});
}

void InvitationPanel::init() {
    _layout = &loadLayout("pvp/YingzhanLayer.csb");
    showInvitations();
    keep(InviteList::getInstance().changed.connect([this] { showInvitations(); }));
}

void InvitationPanel::showInvitations() {
    const auto invitations = InviteList::getInstance().getInvitations();
    _layout->child("Text_1").setVisible(invitations.empty());

    auto& list = _layout->child<ListView>("ListView_2");
    list.removeAllItems();
    for (const Invitation& invitation : invitations) {
        const Node& cell = appendCell(list, INVITATION_CELL);
        cell.child<Label>("Text_1").setString(invitation.nickName);
        // The listener needs its own copy of the invitation: the vector is gone when this method
        // returns, and accepting removes the entry from `InviteList` and rebuilds these cells.
        uihelper::addNodeClickEventListener(cell.child("Button_1"), [this, invitation] {
            whenReadyToFight(*this, [invitation] { Handshake::accept(invitation); });
        });
    }
}

}  // namespace pvp
