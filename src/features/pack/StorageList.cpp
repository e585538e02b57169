/*
 * Keeps the list of pets on show for one storage tab, together with a record of how it was made.
 * Sorting starts from the stored pets, or reverses the list when the same order is asked for
 * twice. Filters start from the shown list if it is still complete. The record lets `refresh`
 * repeat the last choice on changed data.
 */
#include "features/pack/StorageList.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "features/pet/PetService.h"
#include "foundation/util/math.h"

namespace pack {

using pet::PetStorageInfoPtr;

namespace {

const pet::PetDictionary& kindOf(const PetStorageInfoPtr& stored) {
    return pet::PetService::getInstance().getPetByRaceId(stored->getRaceId());
}

}  // namespace

void StorageList::showTab(pet::StorageTab tab) {
    _currentKey = tab;
    // Cleared so that the sort below is not taken for a repeat, which would reverse the old tab's
    // list.
    _currentState = {};
    sortByTime();
}

void StorageList::sort(Kind order) {
    if (_currentState.kind == order) {
        // A plain reversal also turns round pets of equal level.
        std::ranges::reverse(_showPets);
        _currentState.reversed = !_currentState.reversed;
        return;
    }
    _showPets = getCurrentPetList();
    _currentState = {order};
    // The list as fetched is already in time order.
    if (order != Kind::LEVEL) return;
    util::math::insertSort(
        _showPets, [](const auto& a, const auto& b) { return a->getLevel() > b->getLevel(); });
}

void StorageList::filterByRaceType(std::vector<int> raceTypes) {
    validAndResetShowPet();
    std::erase_if(_showPets, [&](const PetStorageInfoPtr& stored) {
        const pet::PetDictionary& kind = kindOf(stored);
        // One match is enough, on either attribute. With no types chosen, no pet is left.
        return std::ranges::none_of(raceTypes, [&](int type) {
            return type == kind.getAttribute1() || type == kind.getAttribute2();
        });
    });
    _currentState = {.kind = Kind::RACE_TYPE, .chosen = std::move(raceTypes)};
}

void StorageList::filterByJob(std::vector<int> jobs) {
    validAndResetShowPet();
    Pets grouped;
    // One pass per job does the grouping: jobs 3 and 1 put the pets of job 3 first, then those of
    // job 1. Pets of other jobs drop out.
    for (const int job : jobs) {
        std::ranges::copy_if(_showPets, std::back_inserter(grouped),
                             [&](const auto& stored) { return kindOf(stored).getJob() == job; });
    }
    _showPets = std::move(grouped);
    _currentState = {.kind = Kind::JOB, .chosen = std::move(jobs)};
}

void StorageList::refresh() {
    // Emptied so that `sort` builds the list anew. For a reversed level order, the first call
    // sorts and the second reverses.
    State view = std::exchange(_currentState, {});
    switch (view.kind) {
        case Kind::NONE: break;
        case Kind::RACE_TYPE: filterByRaceType(std::move(view.chosen)); break;
        case Kind::JOB: filterByJob(std::move(view.chosen)); break;
        case Kind::TIME:
        case Kind::LEVEL:
            sort(view.kind);
            if (view.reversed) sort(view.kind);
    }
}

/// Equal counts are not enough: a swap changes who is stored, but not how many.
bool StorageList::isNeedResetShowPet() const {
    const auto stillStored = [&](const auto& shown) { return entries().contains(shown->getId()); };
    // After a filter has left 4 of 10 pets the sizes differ, so the next filter starts from all 10
    // again.
    return std::ssize(_showPets) != entries().size() ||
           !std::ranges::all_of(_showPets, stillStored);
}

void StorageList::validAndResetShowPet() {
    // Must come before the loop, which looks up the shown ids and relies on their still being
    // stored.
    if (isNeedResetShowPet()) _showPets = getCurrentPetList();
    // A push replaces the record of a pet that has changed.
    for (PetStorageInfoPtr& shown : _showPets) shown = entries().get(shown->getId());
}

}  // namespace pack
