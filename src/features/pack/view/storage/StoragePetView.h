// One pet in the storage's grid.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "features/pet/events.h"

namespace pack {

class StoragePetView;
using StoragePetViewPtr = std::shared_ptr<StoragePetView>;

/// Its box owns it, and it knows nothing of the box: a request may keep it after its row has gone.
class StoragePetView {
public:
    /// Shows the pet in a fresh box of the row layout, and hands each tap its cell.
    static void bind(engine::Node& box, const pet::PetStorageInfoPtr& stored,
                     std::function<void(const StoragePetViewPtr&)> onClick);

    explicit StoragePetView(pet::PetStorageInfoPtr stored) : _storagePet(std::move(stored)) {}

    const pet::PetStorageInfoPtr& getStoragePet() const { return _storagePet; }
    /// The full record; null until it has been fetched.
    const pet::PetPtr& getPet() const { return _pet; }
    void setPet(pet::PetPtr pet) { _pet = std::move(pet); }

private:
    pet::PetStorageInfoPtr _storagePet;
    pet::PetPtr _pet;
};

}  // namespace pack
