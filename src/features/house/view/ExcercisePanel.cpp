/*
 * Keeps two lists side by side: _pets, the pets in training, and _petViews, the slots on screen.
 * loadData() fetches the capacity and the pets and builds the slots; if no capacity comes back,
 * the best formation is set first and the reply to that supplies it. Afterwards training events
 * edit _pets, and _update() hands each slot its pet again.
 */
#include "features/house/view/ExcercisePanel.h"

#include "engine/ui/ListView.h"
#include "features/tactic/service.h"
#include "foundation/dialog/modal.h"

namespace house {

using pet::PetTrainingChangeEvent;
using pet::PetTrainingService;

void ExcercisePanel::init() {
    _listView = &loadLayout("activity/house/exercise/exercise.csb")
                     .child<engine::ListView>("exercise/listview");
    keep(bus().addEventListener(PetTrainingChangeEvent::_ON_PET_TRAINING_CHANGE, this,
                                &ExcercisePanel::onTrainingChange));
    loadData();
}

void ExcercisePanel::loadData() {
    PetTrainingService::getTrainPetData(guarded([this](nxq::View reply) {
        const auto capacity = PetTrainingService::_getTrainFormationCapacity(reply);
        if (!capacity) return setTrainingFormation();
        // The pets must be in place before loadItem(), since each new slot reads its pet from this
        // list.
        _pets = PetTrainingService::_getTrainPetList(reply);
        loadItem(*capacity);
    }));
}

void ExcercisePanel::setTrainingFormation() {
    const Reply onSet = guarded([this](nxq::View reply) {
        loadItem(PetTrainingService::_getTrainFormationCapacity(reply).value_or(0));
    });
    tactic::service::getBestFormation(guarded([onSet](const tactic::TacticFormation& best) {
        PetTrainingService::setTrainingFormation(best.getId(), onSet);
    }));
}

void ExcercisePanel::loadItem(int capacity) {
    // The formation's handler stays registered, so a second reply may find the slots built.
    while (std::ssize(_petViews) < capacity) {
        // With 2 slots built and a capacity of 4, the loop adds slots 3 and 4; a smaller capacity
        // removes none.
        const auto slot = getItem(_petViews.size() + 1);
        _listView->pushBackItem(slot);
        _petViews.push_back(slot.get());
    }
}

std::shared_ptr<PetView> ExcercisePanel::getItem(std::size_t slot) {
    return engine::create<PetView>(petIn(slot), [this](int petId) { takeBack(petId); });
}

PetView::Trainee ExcercisePanel::petIn(std::size_t slot) const {
    // With 3 pets, slot 3 reads _pets[2] and slot 4 is empty.
    if (slot > _pets.size()) return std::nullopt;
    return _pets[slot - 1];
}

/// No indicator shows, but touches wait for the reply: a second request would take over the first
/// one's reply.
void ExcercisePanel::takeBack(int petId) {
    // The list is left alone here; the pet goes when a training change event reports it.
    PetTrainingService::getBackPetFromTrain(petId, /*showChange=*/true,
                                            holding(modal::holdBusy(), [] {}));
}

void ExcercisePanel::onTrainingChange(const PetTrainingChangeEvent& event) {
    if (event.isAdd())
        addPet(event.getPet());
    else
        removePet(event.getPetId());
    _update();
}

void ExcercisePanel::removePet(int petId) {
    const auto found = std::ranges::find(_pets, petId, &pet::PetTrainingSimpleInfo::getId);
    if (found != _pets.end()) _pets.erase(found);
}

void ExcercisePanel::_update() {
    // Erasing a pet moves the later ones forward a slot, so each slot is set again; setPet() skips
    // those whose pet stays the same.
    for (std::size_t slot = 1; slot <= _petViews.size(); ++slot)
        _petViews[slot - 1]->setPet(petIn(slot));
}

}  // namespace house
