// The framed picture of one kind of pet, with its job's badge. It needs no battle around it.
#pragma once

#include "engine/scene/Node.h"
#include "features/pet/view/PetIconLoader.h"

namespace battle {

struct BattleAvatarCardSize {
    static constexpr float WIDTH = 127;
    static constexpr float HEIGHT = 175;
    /// The heights of an avatar's top and bottom points above its origin.
    static constexpr float TOP = 150;
    static constexpr float BOTTOM = 0;
};

/// The origin is where the pet stands: in the middle, 136 below the card's top edge.
class BattleAvatarCard : public engine::Node {
public:
    explicit BattleAvatarCard(int raceId) : _raceId(raceId) {}

    /// The look of a defeated fighter.
    void setSpriteGray();
    void revertSprite();

protected:
    void init() override;

private:
    void drawFrames(bool gray);

    int _raceId;
    pet::PetIcon* _pet = nullptr;
};

}  // namespace battle
