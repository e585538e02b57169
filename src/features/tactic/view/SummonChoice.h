// Lets the player pick which of the members' summoned pets joins the formation.
#pragma once

#include "features/pet/Pet.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace tactic {

class SummonChoice : public Panel {
public:
    /// Only a choice closes the panel, so with none to make it does not open.
    static void show(const pet::PetList& choices, Callback<int> onChosen);

    SummonChoice(pet::PetList choices, Callback<int> onChosen)
        : _choices(std::move(choices)), _onChosen(std::move(onChosen)) {}

private:
    void init() override;
    void addEntry(engine::Node& frame, const pet::PetPtr& pet, engine::Vec2 position);

    pet::PetList _choices;
    Callback<int> _onChosen;
};

}  // namespace tactic
