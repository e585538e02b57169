// A carried pet's profile: four tabs, each built anew from the pet when it is chosen.
#pragma once

#include <array>

#include "features/pet/Pet.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"

namespace pack {

class ProfilePanel : public PanelWithImages<ProfilePanel> {
public:
    static constexpr std::array pngs{
        "activity/pack/profile/container.png", "activity/pack/profile/base/base.png",
        "activity/pack/profile/guard/guard.png", "activity/pack/profile/property/property.png",
        "activity/pack/profile/stargod/stargod.png"};

    explicit ProfilePanel(pet::PetPtr pet) : _pet(std::move(pet)) {}

private:
    enum class Corners { HIDDEN, SHOWN };

    void init() override;
    void addTab(std::string_view button, void (ProfilePanel::*onTab)());
    void onBase();
    void onGuard();
    void onStarGod();
    void onProperty();
    /// Each tab is built anew, so that it shows the pet as it is now.
    void showTab(const engine::NodePtr& tab, Corners corners);

    pet::PetPtr _pet;
    engine::Node* _containerView = nullptr;
    ButtonGroup _tabs;
};

}  // namespace pack
