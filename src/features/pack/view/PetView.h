// A carried pet's tile in the pack: its picture, its health and its badges.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "features/pet/events.h"

namespace pack {

/// Shows the pet as it was when the tile was made.
class PetView : public engine::Node {
public:
    using OnTap = std::function<void(PetView&)>;

    PetView(OnTap onTap, pet::PetPtr pet) : _onTap(std::move(onTap)), _pet(std::move(pet)) {}

    const pet::PetPtr& getPet() const { return _pet; }

    void setSelected(bool selected);
    /// Takes the follow pet, since the service still reports the old one during a change.
    void updateFollowIcon(pet::FollowId followId);
    void updateChuZhengIcon(bool shown);

private:
    void init() override;
    void initData();
    void addSummonedIcon();

    OnTap _onTap;
    pet::PetPtr _pet;
    engine::Node* _tile = nullptr;
};

}  // namespace pack
