#include "features/pack/view/storage/StoragePetView.h"

#include "features/pet/view/PetIconLoader.h"
#include "foundation/ui/uihelper.h"

namespace pack {

void StoragePetView::bind(engine::Node& box, const pet::PetStorageInfoPtr& stored,
                          std::function<void(const StoragePetViewPtr&)> onClick) {
    pet::PetIconLoader::addNormalIcon(box.child("box/icon"), stored->getRaceId());
    const auto cell = std::make_shared<StoragePetView>(stored);
    uihelper::addCellTapListener(box.child("box"),
                                 {.onTap = [cell, onClick = std::move(onClick)] { onClick(cell); },
                                  .onPress = [&box] { uihelper::onClickNode(box); }});
}

}  // namespace pack
