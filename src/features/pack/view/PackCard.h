// The upper half of the pack: the selected pet's picture, values and skills.
#pragma once

#include "engine/scene/Node.h"
#include "features/pet/Pet.h"

namespace pack {

/// Writes into the "base" node of the pack's layout. Every part is written at each selection: the
/// card keeps no values of its own, since writing the same text again changes nothing on screen.
class PackCard {
public:
    explicit PackCard(engine::Node& base) : _base(base) {}

    void show(const pet::Pet& pet) const;
    void clear() const;

private:
    void updatePetIconAndName(const pet::Pet& pet) const;
    void updateLevel(int level) const;
    void updateGenius(int grade) const;
    void updateGuard(int stoneId) const;
    void updateStarGod(int power) const;
    void updateZhanDouLi(double power) const;
    void updateRaceType(int raceType) const;
    void updateJob(int job) const;
    void updateBaseSkill(int skill) const;
    void updateUltSkill(int skill) const;
    void updateHeroSkill(int skill) const;
    /// A summoner shows its summoned pet in place of a hero skill.
    void updateSummonedIcon(const pet::Pet& pet) const;
    void showEmblem(std::string_view holder, const engine::NodePtr& icon, std::string label) const;

    engine::Node& _base;
};

}  // namespace pack
