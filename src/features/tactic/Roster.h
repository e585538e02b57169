// The pets that a formation's position values can stand for: the carried ones and those they
// summon.
#pragma once

#include <utility>

#include "features/pet/Pet.h"
#include "features/tactic/Formation.h"

namespace tactic {

class Roster {
public:
    explicit Roster(pet::PetList carried) : _carried(std::move(carried)) {}

    const pet::PetList& getCarried() const { return _carried; }

    /// A carried pet, or else the summoned pet of one. Null for any other value.
    pet::PetPtr find(int id) const;
    bool isSummoned(int id) const { return findSummoned(id) != nullptr; }
    /// The carried pets that stand in the positions, in position order.
    pet::PetList membersOf(const Positions& positions) const;

private:
    pet::PetPtr findCarried(int id) const;
    pet::PetPtr findSummoned(int id) const;

    pet::PetList _carried;
};

}  // namespace tactic
