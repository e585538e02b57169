// The pack: a strip of the carried pets, and a card of the selected one with what can be done to
// it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/ui/ListView.h"
#include "features/pack/view/PetView.h"
#include "foundation/dialog/Panel.h"

namespace pack {

/// Opened with the dialog's close button.
class PackPanel : public PanelWithImages<PackPanel> {
public:
    static constexpr std::array pngs{"activity/pack/pack.png", "activity/pack/pack2.png"};

    /// Also waits for the pack.
    static void prepare(std::function<void()> done);

private:
    void init() override;
    void wireButtons();
    void loadPets();
    void loadItem();
    /// Makes the tile of the pet at that place, counted from 0, and puts it there in the strip.
    void getItem(std::size_t position);
    void updateChuZhengIcon();

    /// Selects the tile, or else the first one. Without any, the card is blank.
    void _update(PetView* tile = nullptr);
    void updateButton();

    void left();
    void right();
    void cangKu();

    // Only called while a pet is selected.

    void ruKu();
    void gengSui();
    void shouHui();
    void exercise();
    void profile();
    void setFollow(int petId, engine::Seconds patience);

    void onPackUpdate(const pet::PackUpdateEvent& event);
    void onFollowChange(const pet::FollowPetChangeEvent& event);
    void addPet(const pet::PetPtr& pet, int index);
    void removePet(int petId);

    const pet::PetPtr& currentPet() const { return _currentPetView->getPet(); }

    engine::Node* _base = nullptr;
    engine::ListView* _list = nullptr;
    pet::PetList _pets;
    /// The tiles of the first pets, in the same order.
    std::vector<PetView*> _petViews;
    PetView* _currentPetView = nullptr;
};

}  // namespace pack
