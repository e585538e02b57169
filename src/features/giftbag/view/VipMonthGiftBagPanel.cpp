/*
 * Lets the player pick one pet and hands its id to the claim callback. put() opens the race
 * picker, whose choice reaches onPick(), which stores the id and draws the icon; get() passes the
 * id on and closes the dialog. The icon and _petId change together: clearPet() drops both, and
 * onPackUpdate() calls it when the chosen pet leaves the pack.
 */
#include "features/giftbag/view/VipMonthGiftBagPanel.h"

#include "engine/gfx/Sprite.h"
#include "features/giftbag/view/VipWeekGiftBagPanel.h"
#include "features/pack/view/storage/StoragePanel.h"
#include "features/pet/view/PetIconLoader.h"
#include "features/pet/view/PetRaceIdSelect.h"
#include "foundation/ghelper.h"
#include "foundation/ui/uihelper.h"

namespace giftbag {

void VipMonthGiftBagPanel::init() {
    engine::Layout& view = loadLayout("activity/giftbag/month/main.csb");
    engine::Node& main = view.child("main");
    _pet = &main.child("pet");
    uihelper::addNodeClickEventListener(view.child("close"), [this] { close(); });
    uihelper::addNodeClickEventListener(main.child("put"), [this] { put(); });
    uihelper::addNodeClickEventListener(main.child("storage"), [] {
        ghelper::openDialogPanel<pack::StoragePanel>({.showCloseButton = true});
    });
    uihelper::addNodeClickEventListener(main.child("get"), [this] { get(); });

    // The week bag's frame of the level; another level keeps the layout's picture.
    if (const WeekBagRow* row = VipWeekGiftBagPanel::rowOf(_info))
        main.child<engine::Sprite>("vip").setImage(row->frame);

    keep(bus().addEventListener(pet::PackUpdateEvent::_ON_PACK_UPDATE, this,
                                &VipMonthGiftBagPanel::onPackUpdate));
}

void VipMonthGiftBagPanel::put() {
    ghelper::openDialogPanel<pet::PetRaceIdSelect>(
        {}, std::vector<int>(RACE_IDS.begin(), RACE_IDS.end()), std::optional(MAX_LEVEL),
        Callback<const pet::PetPtr&>(guarded([this](const pet::PetPtr& pet) { onPick(pet); })));
}

void VipMonthGiftBagPanel::onPick(const pet::PetPtr& pet) {
    // Clearing first keeps a second pick from stacking its icon on the first one's.
    clearPet();
    _petId = pet->getId();
    auto& icon = _pet->addChild(pet::PetIconLoader::getCircleIcon(pet->getRaceId()));
    // Half the holder's size each way is its centre: a holder of 100 by 80 puts the icon at 50,
    // 40.
    icon.setPosition({_pet->getContentSize().width / 2, _pet->getContentSize().height / 2});
    icon.setScale(PET_SCALE);
}

void VipMonthGiftBagPanel::onPackUpdate(const pet::PackUpdateEvent& event) {
    // An empty _petId equals no id, so removals before a pick change nothing.
    if (event.isRemove() && event.getPet() && event.getPet()->getId() == _petId) clearPet();
}

void VipMonthGiftBagPanel::clearPet() {
    _pet->removeAllChildren();
    _petId.reset();
}

void VipMonthGiftBagPanel::get() {
    // With no pet chosen the dialog stays open, so the player can still put one in.
    if (!_petId) {
        uihelper::createMessageBox("请放入远古精灵");
        return;
    }
    _claim(std::nullopt, _petId, true);
    close();
}

}  // namespace giftbag
