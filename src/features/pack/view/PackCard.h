// The upper half of the pack: the selected pet's picture, values and skills.
#pragma once

#include "engine/scene/Node.h"
#include "features/pet/Pet.h"

namespace pack {

/// Writes into the "base" node of the pack's layout.
class PackCard {
public:
    explicit PackCard(engine::Node& base) : _base(base) {}

    void show(const pet::Pet& pet) const;
    void clear() const;

private:
    void updatePetIconAndName(const pet::Pet& pet) const;
    void updateGenius(int grade) const;
    void updateRaceType(int raceType) const;
    void updateJob(int job) const;
    void updateSummonedIcon(const pet::Pet& pet) const;
    void showEmblem(std::string_view holder, const engine::NodePtr& icon, std::string label) const;

    engine::Node& _base;
};

}  // namespace pack
