/*
 * Resolves position values to pets by searching the carried list and the pets summoned by its
 * members. Closed and empty positions reach these searches as -1 and 0, which is why ids below 1
 * find nothing.
 */
#include "features/tactic/Roster.h"

namespace tactic {

pet::PetPtr Roster::find(int id) const {
    const pet::PetPtr carried = findCarried(id);
    return carried ? carried : findSummoned(id);
}

pet::PetList Roster::membersOf(const Positions& positions) const {
    pet::PetList members;
    for (const int value : positions) {
        // Summoned pets and ids of pets no longer carried drop out here.
        if (auto member = findCarried(value)) members.push_back(std::move(member));
    }
    return members;
}

pet::PetPtr Roster::findCarried(int id) const {
    const auto found = std::ranges::find(_carried, id, &pet::Pet::getId);
    return id > 0 && found != _carried.end() ? *found : nullptr;
}

pet::PetPtr Roster::findSummoned(int id) const {
    for (const pet::PetPtr& summoner : _carried) {
        const pet::PetPtr& summoned = summoner->getSummonedPet();
        if (id > 0 && summoned && summoned->getId() == id) return summoned;
    }
    return nullptr;
}

}  // namespace tactic
