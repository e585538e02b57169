/*
 * Draws stored pets into the boxes of a row layout and passes on the taps, with bind doing the
 * work for one box and StoragePetItem calling it along a row.
 */
#include "features/pack/view/storage/StoragePetView.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "features/pet/view/PetIconLoader.h"
#include "foundation/ui/uihelper.h"

namespace pack {

void StoragePetView::bind(engine::Node& box, const StoragePetViewPtr& cell, OnClick onClick) {
    pet::PetIconLoader::addNormalIcon(box.child("box/icon"), cell->getStoragePet()->getRaceId());
    // The listener shares ownership of the cell but only refers to the box, which must outlive it.
    uihelper::addCellTapListener(box.child("box"),
                                 {.onTap = [cell, onClick = std::move(onClick)] { onClick(cell); },
                                  .onPress = [&box] { uihelper::onClickNode(box); }});
}

StoragePetItem::StoragePetItem(std::span<const pet::PetStorageInfoPtr> pets,
                               const StoragePetView::OnClick& onClick)
    : _count(std::min(pets.size(), COLUMNS)) {
    const Node& row = addChild(engine::Layout::require(LAYOUT));
    for (std::size_t i = 0; i < _count; ++i) {
        Node& box = row.child(fmt::format("item/box{}", i + 1));
        box.setOpacity(255);
        StoragePetView::bind(box, std::make_shared<StoragePetView>(pets[i]), onClick);
    }
}

}  // namespace pack
