/*
 * Fills a grid cell with an item's icon and quantity, reports taps on it, and fills the detail
 * area for a selected item. `bind` prepares the cell and hands over to `update`, which redraws
 * from a holding or, without one, empties the cell. The holding kept in `_data` is what a tap
 * reports, and it also tells `updateIcon` whether the picture can stay.
 */
#include "features/props/view/ItemView.h"

#include "features/material/MaterialFactory.h"
#include "foundation/ui/fill.h"
#include "foundation/ui/uihelper.h"

namespace props {

using engine::Node;
using material::UserMaterial;
using ui::fillHolder;
using ui::setText;

namespace {

constexpr float ICON_SCALE = 1.1f;

}  // namespace

ItemView& ItemView::bind(Node& cell, const UserMaterialPtr& holding, OnSelect onSelect) {
    ItemView& view = of(cell);
    // Reads `_data` at the time of the tap, so a later `update` changes what is reported without a
    // new listener.
    const auto select = [&view, onSelect = std::move(onSelect)] { onSelect(view._data); };
    const auto tap = [&cell, select] { uihelper::onClickNode(cell, select); };
    view._view = &cell;
    view._listener = &uihelper::addCellTapListener(cell.child("props-box"),
                                                   {.onTap = tap, .hearsRepeats = true});
    // Must precede `update`, which sets the opacity back to 0 when there is no holding.
    cell.setOpacity(255);
    view.update(holding);
    return view;
}

void ItemView::update(const UserMaterialPtr& holding) {
    if (!holding) return destory();
    updateIcon(*holding);
    updateNum(*holding);
    // Stored last, because `updateIcon` compares the new holding with the previous one.
    _data = holding;
}

void ItemView::destory() {
    Node& box = _view->child("props-box");
    box.child("icon").removeAllChildren();
    setText(box, "num", "");
    // The exchange clears the pointer as it is used, so a second call does not remove the listener
    // twice.
    if (_listener) box.removeTouchListener(*std::exchange(_listener, nullptr));
    _view->setOpacity(0);
    _data = nullptr;
}

void ItemView::updateIcon(const UserMaterial& holding) {
    // Same material object, same icon: a change of quantity alone skips building a sprite.
    if (_data && &_data->getMaterial() == &holding.getMaterial()) return;
    const engine::NodePtr icon = createIcon(holding);
    icon->setScale(ICON_SCALE);
    fillHolder(_view->child("props-box/icon"), icon);
}

void ItemView::updateNum(const UserMaterial& holding) {
    setText(*_view, "props-box/num", std::to_string(holding.getQuantity()));
}

engine::NodePtr createIcon(const UserMaterial& holding) {
    return material::MaterialFactory::getIconSprite(holding.getMaterialType(),
                                                    holding.getMaterialId());
}

void showDetail(const Node& area, const UserMaterialPtr& holding) {
    fillHolder(area.child("icon"), holding ? createIcon(*holding) : nullptr);
    setText(area, "name", holding ? holding->getMaterial().getName() : "");
    setText(area, "dec", holding ? holding->getMaterial().getDescription() : "");
}

}  // namespace props
