// The harbour: the player picks one of three boats, pays for it and sails.
#pragma once

#include "engine/text/CharMapLabel.h"
#include "features/material/view/PricePanel.h"
#include "features/onepiece/OnePieceConfig.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"

namespace onepiece {

// Offers the boats and holds the current choice between two handlers: `select` records it and
// `askToSail` reads it to open a BuyPanel. The node pointers are set during `init`, so the other
// methods rely on it.
class ChoosePanel : public Panel {
private:
    void init() override;
    void bindBoats();
    void bindButtons();
    void addPowerLabel();
    void loadPower();
    void select(const BoatConfig& boat);
    void askToSail() const;

    engine::Layout* _layout = nullptr;
    ButtonGroup _boats;
    // Points into the configuration table and is not owned; null until a boat is selected.
    const BoatConfig* _boat = nullptr;
    engine::CharMapLabel* _power = nullptr;
};

// The boat's type is bound in advance, so the price dialog can confirm without knowing about
// boats.
class BuyPanel : public material::PricePanel {
public:
    BuyPanel(const BoatConfig& boat, Callback<int> onConfirmed)
        : PricePanel("activity/onepiece/buypanel.csb", {boat.need, boat.diamond},
                     std::bind_front(std::move(onConfirmed), boat.type)) {}
};

}  // namespace onepiece
