// Which of the stored pets the storage shows, and in what order.
#pragma once

#include <vector>

#include "features/pet/PetStorageInfo.h"

namespace pack {

/// It starts empty, until a tab is chosen.
class StorageList {
public:
    using Pets = std::vector<pet::PetStorageInfoPtr>;

    explicit StorageList(pet::StorageListsPtr pets) : _pets(std::move(pets)) {}

    const Pets& getShowPets() const { return _showPets; }
    pet::StorageTab getTab() const { return _currentKey; }

    /// A tab opens in its time order, without a filter.
    void showTab(pet::StorageTab tab);

    // Asked for again, either order is reversed.

    /// The storage's own order; the obtain time plays no part.
    void sortByTime() { sort(Kind::TIME); }
    /// The highest first.
    void sortByLevel() { sort(Kind::LEVEL); }

    // Filters never combine: one keeps the order on show only while no pet is missing from it.

    void filterByRaceType(std::vector<int> raceTypes);
    /// Also groups the pets, in the order of the jobs.
    void filterByJob(std::vector<int> jobs);

    /// Builds the same view anew after the storage has changed.
    void refresh();

private:
    enum class Kind { NONE, TIME, LEVEL, RACE_TYPE, JOB };

    struct State {
        Kind kind = Kind::NONE;
        bool reversed = false;
        std::vector<int> chosen{};
    };

    const pet::StorageLists::Entries& entries() const { return (*_pets)[_currentKey]; }
    Pets getCurrentPetList() const { return entries().values(); }
    void sort(Kind order);
    bool isNeedResetShowPet() const;
    void validAndResetShowPet();

    pet::StorageListsPtr _pets;
    pet::StorageTab _currentKey = pet::StorageTab::NORMAL;
    Pets _showPets;
    State _currentState;
};

}  // namespace pack
