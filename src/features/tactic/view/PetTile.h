// A pet's icon in a frame: an icon holder of the grid, a place of the pet list, or a summon choice.
#pragma once

#include "engine/gfx/Sprite.h"
#include "features/pet/Pet.h"
#include "features/pet/view/PetIconLoader.h"

namespace tactic {

class PetTile : public engine::Sprite {
public:
    static constexpr float SIZE = 120;
    static constexpr std::string_view FRAME = "tactic/frame_touxiang.png";
    static constexpr std::string_view SUMMONED_FRAME = "tactic/frame_touxiang_qi.png";

    PetTile() : Sprite(FRAME) {}

    /// Null leaves the bare frame.
    void show(const pet::PetPtr& pet, bool summoned) {
        setImage(summoned ? SUMMONED_FRAME : FRAME);
        _petId = pet ? std::optional(pet->getId()) : std::nullopt;
        _iconSlot->removeAllChildren();
        if (pet) pet::PetIconLoader::addNormalIcon(*_iconSlot, pet->getRaceId());
    }

    std::optional<int> getPetId() const { return _petId; }

private:
    void init() override {
        _iconSlot = &add<engine::Node>();
        _iconSlot->setContentSize(getContentSize());
    }

    /// Below whatever else is put on the tile.
    engine::Node* _iconSlot = nullptr;
    std::optional<int> _petId;
};

}  // namespace tactic
