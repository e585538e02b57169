// The card of a stored pet, from which it is taken out or sent to training.
#pragma once

#include <array>

#include "connection/message/helper.h"
#include "features/pet/Pet.h"
#include "foundation/dialog/Panel.h"

namespace pack {

/// Shows the record as it was when the card opened.
class PetProfilePanel : public PanelWithImages<PetProfilePanel> {
public:
    static constexpr std::array pngs{"activity/pack/storage/chuku/chuku.png",
                                     "activity/pack/storage/chuku/chuku2.png"};

    PetProfilePanel(pet::PetPtr pet, bool actionsAllowed)
        : _pet(std::move(pet)), _actionsAllowed(actionsAllowed) {}

private:
    void init() override;
    void addAction(engine::Node& button, void (PetProfilePanel::*action)());
    void showPet(const engine::Node& view) const;

    void onChuKu();
    void takeOut();
    void swapWith(const pet::Pet& carried);
    Reply closeOnSuccess(engine::Seconds patience);
    void onExercise();

    pet::PetPtr _pet;
    bool _actionsAllowed;
};

}  // namespace pack
