// The training ground: a slot for each open place of the training formation, filled from the first.
#pragma once

#include <array>
#include <vector>

#include "features/house/view/PetView.h"
#include "features/pet/PetTrainingService.h"
#include "foundation/dialog/Panel.h"

namespace engine {
class ListView;
}

namespace house {

class ExcercisePanel : public PanelWithImages<ExcercisePanel> {
public:
    static constexpr std::array pngs{"activity/house/exercise/exercise.png"};

private:
    void init() override;
    void loadData();
    void setTrainingFormation();
    void loadItem(int capacity);

    // Slots count from 1.

    std::shared_ptr<PetView> getItem(std::size_t slot);
    PetView::Trainee petIn(std::size_t slot) const;

    void takeBack(int petId);
    void onTrainingChange(const pet::PetTrainingChangeEvent& event);
    void addPet(const pet::PetTrainingSimpleInfo& pet) { _pets.push_back(pet); }
    void removePet(int petId);
    void _update();

    pet::PetTrainingService::Entries _pets;
    std::vector<PetView*> _petViews;
    engine::ListView* _listView = nullptr;
};

}  // namespace house
