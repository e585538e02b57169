/*
 * Draws one place in one of two looks: a pet with its numbers and a button that reports its id to
 * the callback, or an empty place with buttons that open the pack and the storage. setPet()
 * changes the look by removing the children and running init() again, so nothing of the old look
 * stays behind.
 */
#include "features/house/view/PetView.h"

#include "engine/text/Label.h"
#include "features/house/view/doors.h"
#include "features/pack/view/PackPanel.h"
#include "features/pack/view/storage/StoragePanel.h"
#include "features/pet/view/PetIconLoader.h"
#include "foundation/ui/uihelper.h"

namespace house {

namespace {

std::optional<int> idOf(const PetView::Trainee& pet) {
    return pet ? std::optional(pet->getId()) : std::nullopt;
}

}  // namespace

void PetView::setPet(Trainee pet) {
    // Only ids are compared: the same pet with another left time or experience is not redrawn, and
    // two empty places count as equal.
    if (idOf(pet) == idOf(_pet)) return;
    _pet = std::move(pet);
    removeAllChildren();
    init();
}

void PetView::init() {
    if (_pet)
        showPet(*_pet);
    else
        showEmpty();
}

engine::Node& PetView::loadLook(std::string_view path) {
    const engine::Layout& layout = addChild(engine::Layout::require(path));
    setContentSize(layout.getContentSize());
    return layout.child("item");
}

void PetView::showPet(const pet::PetTrainingSimpleInfo& pet) {
    const engine::Node& item = loadLook("res/activity/house/exercise/item1.csb");
    pet::PetIconLoader::addNormalIcon(item.child("icon"), pet.getRaceId());
    item.child<engine::Label>("name").setString(pet.getName());
    item.child<engine::Label>("lt").setString(nxq::formatNumber(pet.getLeftTime()) + "小时");
    item.child<engine::Label>("exp").setString(std::to_string(pet.getTrainingExp()));
    // The id is copied into the handler, which runs on a later tap and so must not hold on to the
    // reference.
    uihelper::addNodeClickEventListener(item.child("back"),
                                        [this, id = pet.getId()] { _callback(id); });
}

void PetView::showEmpty() {
    const engine::Node& item = loadLook("res/activity/house/exercise/item2.csb");
    uihelper::addNodeClickEventListener(item.child("pack"), [] { onPack(); });
    uihelper::addNodeClickEventListener(item.child("storage"), [] { onStorage(); });
}

void PetView::onPack() {
    openAbove<pack::PackPanel>();
}

void PetView::onStorage() {
    openAbove<pack::StoragePanel>();
}

}  // namespace house
