// Shows what a run has won: each pet's experience, and the goods in pages.
#pragma once

#include "features/pet/Pet.h"
#include "features/warrior/Run.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace warrior {

class SpoilsPanel : public Panel {
public:
    /// A pet that is not among `myPets` shows without a picture.
    SpoilsPanel(Spoils spoils, pet::PetList myPets, Callback<> onClosed)
        : _spoils(std::move(spoils)), _myPets(std::move(myPets)), _onClosed(std::move(onClosed)) {}

private:
    void init() override;
    void dispose(bool /*closedByButton*/) override { _onClosed(); }

    void showPets();
    /// Counts from 0, and ignores a page that does not exist.
    void showPage(int page);

    Spoils _spoils;
    pet::PetList _myPets;
    Callback<> _onClosed;
    engine::Node* _frame = nullptr;
    int _page = 0;
};

}  // namespace warrior
