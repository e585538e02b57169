// The player's guard stones, by the property that they raise, of which one can be put on a pet.
#pragma once

#include <array>

#include "features/material/UserMaterial.h"
#include "features/pet/Pet.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"
#include "foundation/ui/Grid.h"

namespace pack {

class EquipPanel : public PanelWithImages<EquipPanel> {
public:
    static constexpr std::array pngs{"activity/pack/equip/equip.png",
                                     "activity/pack/equip/equip1.png"};

    explicit EquipPanel(pet::PetPtr pet) : _pet(std::move(pet)) {}

private:
    void init() override;
    /// The code is a property id, or 0 for all.
    void updateList(int code);
    void reloadItem(const material::HoldingList& guards);
    void getItem(engine::Node& item, const material::UserMaterialPtr& guard);
    void onEquip(const material::UserMaterialPtr& guard);
    void confirmReplacing(const material::UserMaterialPtr& guard);
    void toEquip(const material::UserMaterial& guard);
    void onEquipped(nxq::View reply);

    pet::PetPtr _pet;
    material::HoldingList _guards;
    ButtonGroup _tabs;
    engine::Node* _view = nullptr;
    ui::Grid* _grid = nullptr;
};

}  // namespace pack
