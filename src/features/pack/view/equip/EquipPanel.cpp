/*
 * Lists guard stones by tab and puts the chosen one on the pet. A tab's callback asks the service
 * for its stones, reloadItem stores them and the grid fills its rows from that list. A tap on a
 * row goes through onEquip, which refuses, asks first or goes on to toEquip, and onEquipped reads
 * the reply. The panel closes by itself only after a success.
 */
#include "features/pack/view/equip/EquipPanel.h"

#include <fmt/format.h>

#include "features/material/GuardStoneService.h"
#include "features/pack/view/parts.h"
#include "foundation/common/tip/tipshelper.h"
#include "foundation/ui/uihelper.h"

namespace pack {

using engine::Node;
using material::GuardIconFactory;
using material::GuardStoneService;
using material::UserMaterialPtr;

namespace {

/// By filter code.
constexpr std::array TABS{"all", "hp", "wg", "wf", "mg", "mf", "cg", "cf"};
constexpr int ALL = 0;
constexpr float ROW_HEIGHT = 121;

// Results of the equip request, as they come in the reply's "r".
constexpr int EQUIPPED = 1;
constexpr int HAS_BETTER_STONE = 59;
constexpr auto SUCCESS_TIME = 0.5s;

void showTip(std::string text, engine::Seconds time) {
    tipshelper::showTips({.title = std::move(text),
                          .delay = time,
                          .position = engine::Vec2{670, 350},
                          .anchorPoint = {0.5, 0.5}});
}

// With the side "old" this fills "oldicon" and "oldname".
void showStone(const Node& parent, std::string_view side, int stoneId) {
    fillHolder(parent.child(fmt::format("{}icon", side)), GuardIconFactory::getIconSprite(stoneId));
    showStoneName(parent, fmt::format("{}name", side), stoneId);
}

/// Fills a row of the list, and remembers its holding.
class EquipItem {
public:
    EquipItem(const Node& item, UserMaterialPtr guard) : _guard(std::move(guard)) {
        updateData(item);
    }

    const UserMaterialPtr& getGuard() const { return _guard; }

private:
    void updateData(const Node& item) const {
        fillHolder(item.child("icon"), GuardIconFactory::getIconSprite(_guard->getMaterialId()));
        setText(item, "name", _guard->getMaterial().getName());
        setText(item, "desc", _guard->getMaterial().getDescription());
        setText(item, "num", fmt::format("X{}", _guard->getQuantity()));
    }

    UserMaterialPtr _guard;
};

}  // namespace

void EquipPanel::init() {
    const Node& layout = loadLayout("activity/pack/equip/equip.csb");
    _view = &layout.child("equip");
    uihelper::addNodeClickEventListener(layout.child("close"), [this] { close(); });

    Node& container = _view->child("container");
    // Reads _guards when a row is filled, not now, so it works on whatever reloadItem stored last.
    const auto fill = [this](Node& item, std::size_t index) { getItem(item, _guards[index]); };
    _grid = &container.add<ui::Grid>(
        container.getContentSize(), _view->child<engine::LoadingBar>("gdt"),
        ui::Grid::Cells{.rowLayout = "res/activity/pack/equip/item.csb",
                        .rowHeight = ROW_HEIGHT,
                        .cellPath = "item",
                        .fill = fill});

    // The place in TABS is the code that a tab captures, so "wg", third in the row, asks for 2.
    // Reordering the names would change what the tabs list.
    for (int code = ALL; const auto* tab : TABS) {
        _tabs.add(_view->child<engine::Widget>(tab), [this, code] { updateList(code); });
        ++code;
    }
    _tabs.setDefaultSelected(_view->child<engine::Widget>(TABS[ALL]));
}

// Code 0 is no property itself, so it is spelled out as the seven ids; code 3 becomes a list of
// just 3.
void EquipPanel::updateList(int code) {
    GuardStoneService::getInstance().getUserGuardStoneByAddType(
        guarded(modal::holdLoading(1s),
                [this](const material::HoldingList& guards) { reloadItem(guards); }),
        code == ALL ? std::vector{1, 2, 3, 4, 5, 6, 7} : std::vector{code});
}

void EquipPanel::reloadItem(const material::HoldingList& guards) {
    // Stored before the reload, since the rows index into it up to the size given to the grid.
    _guards = guards;
    _view->child("empty").setOpacity(_guards.empty() ? 255 : 0);
    _grid->reload(_guards.size());
}

void EquipPanel::getItem(Node& item, const UserMaterialPtr& guard) {
    const EquipItem row(item, guard);
    // The handler holds its own copy of the row, and so the holding shown there, even after
    // another tab has replaced _guards.
    uihelper::addNodeClickEventListener(item.child("equip"),
                                        [this, row] { onEquip(row.getGuard()); });
}

void EquipPanel::onEquip(const UserMaterialPtr& guard) {
    // With stone 12 worn, tapping 12 shows a tip and tapping 15 asks first; with 0 worn, the
    // tapped stone is sent at once. Equality is tested first, as a worn id also passes the test
    // after it.
    const int worn = _pet->getGuardStoneId();
    if (worn == guard->getMaterialId()) {
        showTip("已经装备", 1s);
    } else if (worn > 0) {
        confirmReplacing(guard);
    } else {
        toEquip(*guard);
    }
}

void EquipPanel::confirmReplacing(const UserMaterialPtr& guard) {
    const auto layout = engine::Layout::require("activity/pack/equip/replace/replace.csb");
    const Node& view = layout->child("main");
    showStone(view, "old", _pet->getGuardStoneId());
    showStone(view, "new", guard->getMaterialId());

    // The button handlers run after this method has returned, so they capture dialog and equip by
    // value.
    const modal::Handle dialog = modal::create(layout);
    const auto equip = guarded([this, guard] { toEquip(*guard); });
    uihelper::addNodeClickEventListener(view.child("no"), [dialog] { dialog.close(); });
    uihelper::addNodeClickEventListener(view.child("yes"), [dialog, equip] {
        dialog.close();
        equip();
    });
}

/// The server expects the whole quantity, and takes one stone. No indicator shows, but the panel
/// stays busy until the reply, or a second tap would spend a second stone.
void EquipPanel::toEquip(const material::UserMaterial& guard) {
    GuardStoneService::getInstance().useMaterial(
        guard.getMaterialId(), guard.getQuantity(), {_pet->getId()},
        guarded(modal::holdBusy(), [this](nxq::View reply) { onEquipped(reply); }));
}

void EquipPanel::onEquipped(nxq::View reply) {
    // A result other than these two shows no tip and leaves the panel open.
    const auto result = reply["r"].integer();
    if (result == EQUIPPED) {
        showTip("装备成功", SUCCESS_TIME);
        closeAfter(SUCCESS_TIME);
    } else if (result == HAS_BETTER_STONE) {
        showTip("该精灵装备有更高品质的同种守护了，无需再次装备", 1s);
    }
}

}  // namespace pack
