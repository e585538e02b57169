/*
 * Fills a group of item cells, an item's details and a notice that closes on touch, each from a
 * layout loaded in `init`.
 */
#include "features/props/view/spares.h"

#include <fmt/format.h>

#include "foundation/ui/uihelper.h"

namespace props {

using engine::Node;

void ItemBoxes::init() {
    const Node& boxes = loadLayout(_layout).child("item");
    for (int number = 1; const auto& holding : _holdings) {
        Node* cell = boxes.getChildByName(fmt::format("props-box{}", number++));
        // The layout sets the limit: the first missing `props-box` number ends the loop, and
        // holdings after it are not shown.
        if (!cell) return;
        ItemView::bind(*cell, holding, _onSelect);
    }
}

void ProfilePanel::init() {
    const Node& view = loadLayout("activity/props/profile.csb");
    showDetail(view, _holding);
    uihelper::addNodeClickEventListener(view.child("use"), _onUse);
}

void UseOtherPanel::init() {
    loadLayout("activity/props/use_other_panel.csb");
    addTouchListener({.onBegan = [](const engine::Touch&) { return true; },
                      .onEnded = [this](const engine::Touch&) { return close(), true; }});
}

}  // namespace props
