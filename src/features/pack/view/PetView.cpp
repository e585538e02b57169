/*
 * Builds the tile from its layout, fills it from the pet and passes taps to the callback given at
 * construction. init has to run first, since the badge setters reach their nodes through _tile.
 */
#include "features/pack/view/PetView.h"

#include "engine/layout/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "features/pet/PetService.h"
#include "features/pet/view/PetIconLoader.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/number.h"

namespace pack {

void PetView::init() {
    _tile = &addChild(engine::Layout::require("activity/pack/petView.csb")).child("pet");
    setContentSize(_tile->getContentSize());
    initData();
    uihelper::addCellTapListener(*_tile, {.onTap = [this] { _onTap(*this); },
                                          .onPress = [this] { uihelper::onClickNode(*_tile); },
                                          .endsWithinList = false,
                                          .hearsRepeats = true});
}

void PetView::initData() {
    pet::PetIconLoader::addNormalIcon(_tile->child("icon"), _pet->getRaceId());
    _tile->child<engine::LoadingBar>("hp").setPercent(
        util::number::percent(_pet->getCurHp(), _pet->getMaxHp()));
    addSummonedIcon();
    // A new tile asks the service; later changes are handed in by the panel's event handler.
    updateFollowIcon(pet::PetService::_getFollowPetId());
}

void PetView::addSummonedIcon() {
    if (!_pet->isSummonedPet()) return;
    // The picture goes on the tile node itself, so the layout has to make "pet" a sprite; the cast
    // throws otherwise.
    dynamic_cast<engine::Sprite&>(*_tile).setImage("activity/pack/qiyue.png");
}

void PetView::setSelected(bool selected) {
    _tile->child("selected").setVisible(selected);
}

void PetView::updateFollowIcon(pet::FollowId followId) {
    _tile->child("follow").setVisible(followId == _pet->getId());
}

void PetView::updateChuZhengIcon(bool shown) {
    _tile->child("chuzheng").setVisible(shown);
}

}  // namespace pack
