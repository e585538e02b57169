/*
 * Shows the player's listed items in a grid, keeps one selected, and opens the dialog that uses
 * it. Data takes one path: `loadMaterial` asks the item service, `reloadItem` stores the answer in
 * `_datas`, and the grid calls `getItem` for its cells. Taps come back through `selected`, which
 * sets `_data` for the detail area and the use button. Bus events restart that path when a listed
 * item changes, or move the selection when a use dialog closes with none left.
 */
#include "features/props/view/PropsPanel.h"

#include "features/material/ItemService.h"
#include "features/props/view/ItemView.h"
#include "features/props/view/usepanels.h"
#include "foundation/ui/uihelper.h"

namespace props {

using engine::Node;
using material::AmountUpdateEvent;
using material::ItemService;
using material::ItemType;

namespace {

/// In the grid's order.
constexpr std::array LISTED_TYPES{ItemType::EVO_ITEM, ItemType::PET_ITEM};

constexpr std::size_t COLUMNS = 4;
constexpr float ROW_HEIGHT = 110;
constexpr float RESTORE_THRESHOLD = 550;

bool isListed(const material::UserMaterial& holding) {
    // The material type is tested first, so that only an ITEM is read as material::Item.
    return holding.getMaterialType() == material::MaterialType::ITEM &&
           std::ranges::count(LISTED_TYPES, holding.getMaterialAs<material::Item>().getType()) > 0;
}

}  // namespace

// `done` runs only after both steps, the pictures and then the holdings, have finished.
void PropsPanel::prepare(std::function<void()> done) {
    PanelWithImages::prepare([done = std::move(done)] {
        ItemService::getInstance().getUserMaterials([done](const material::Holdings&) { done(); });
    });
}

void PropsPanel::init() {
    _view = &loadLayout("activity/props/main_panel.csb").child("main");
    uihelper::addNodeClickEventListener(_view->child("close"), [this] { close(); });
    uihelper::addNodeClickEventListener(_view->child("use"), [this] { toUse(); });

    Node& container = _view->child("container");
    _tableView = &container.add<ui::Grid>(
        container.getContentSize(), _view->child<engine::LoadingBar>("gdt"),
        ui::Grid::Cells{.rowLayout = "activity/props/item.csb",
                        .rowHeight = ROW_HEIGHT,
                        .columns = COLUMNS,
                        .cellPath = "item/props-box",
                        .fill = std::bind_front(&PropsPanel::getItem, this),
                        .restoreThreshold = RESTORE_THRESHOLD});
    // Comes after the grid is built, since the answer goes straight to `_tableView`.
    loadMaterial();

    for (const auto name :
         {AmountUpdateEvent::_ON_USERMATERIAL_CHANGED, AmountUpdateEvent::_ON_ADD_USERMATERIAL}) {
        // A changed quantity and a newly added item share one handler, as both lead to a full
        // reload.
        keep(bus().addEventListener(name, this, &PropsPanel::onAmountChanged));
    }
    keep(bus().addEventListener(UsePropsEvent::_FINISH, this, &PropsPanel::onUseFinished));
}

void PropsPanel::loadMaterial() {
    ItemService::getInstance().getMyItemsByType(
        guarded([this](const material::HoldingList& holdings) { reloadItem(holdings); }),
        {LISTED_TYPES.begin(), LISTED_TYPES.end()});
}

void PropsPanel::reloadItem(const material::HoldingList& holdings) {
    // Replaced before the grid reloads, because `getItem` reads `_datas` by index.
    _datas = holdings;
    _tableView->reloadInPlace(_datas.size());
    // Each reload returns the selection to the first item, or clears the details if the list is
    // now empty.
    selected();
}

void PropsPanel::getItem(Node& cell, std::size_t index) {
    const UserMaterialPtr& holding = _datas[index];
    ItemView::bind(cell, holding, std::bind_front(&PropsPanel::selected, this));
}

void PropsPanel::selected(const UserMaterialPtr& holding) {
    // Reads as (holding or empty list) ? holding : first. A null holding therefore stays null only
    // when there is nothing to fall back on.
    _data = holding || _datas.empty() ? holding : _datas.front();
    showDetail(*_view, _data);
}

void PropsPanel::toUse() {
    if (!_data) {
        uihelper::createMessageBox("无可以使用的道具");
    } else if (const auto rule = material::MaterialUseService::getInstance().getMaterialUseDefine(
                   _data->getMaterialType(), _data->getMaterialId())) {
        // `getUsePanel` picks a maker by the rule's use type; the maker then gets the holding and
        // the rule.
        modal::create(getUsePanel(rule->getUseType())(_data, *rule));
    } else {
        uihelper::createMessageBox("辅助尚未增加此功能尽请期待");
    }
}

void PropsPanel::onAmountChanged(const AmountUpdateEvent& event) {
    const UserMaterialPtr holding = event.getUserMaterial();
    if (holding && isListed(*holding)) loadMaterial();
}

void PropsPanel::onUseFinished(const UsePropsEvent& event) {
    // With some of the item left, the current selection stands.
    if (event.getNum() == 0) selected();
}

}  // namespace props
