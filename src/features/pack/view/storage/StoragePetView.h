// One pet in the storage's grid, and a row of them.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/scene/Node.h"
#include "features/pet/events.h"

namespace pack {

class StoragePetView;
using StoragePetViewPtr = std::shared_ptr<StoragePetView>;

/// Its box and its panel own it, and it knows nothing of the box: a request may keep it after its
/// row has gone.
class StoragePetView {
public:
    using OnClick = std::function<void(const StoragePetViewPtr&)>;

    /// Shows the cell's pet in a fresh box of the row layout, and hands each tap the cell.
    static void bind(engine::Node& box, const StoragePetViewPtr& cell, OnClick onClick);

    explicit StoragePetView(pet::PetStorageInfoPtr stored) : _storagePet(std::move(stored)) {}

    const pet::PetStorageInfoPtr& getStoragePet() const { return _storagePet; }
    /// The full record; null until it has been fetched.
    const pet::PetPtr& getPet() const { return _pet; }
    void setPet(pet::PetPtr pet) { _pet = std::move(pet); }

private:
    pet::PetStorageInfoPtr _storagePet;
    pet::PetPtr _pet;
};

/// A row on its own, outside a grid: the first six of the pets, or as many as there are.
class StoragePetItem : public engine::Node {
public:
    static constexpr std::string_view LAYOUT = "activity/pack/storage/item.csb";
    static constexpr std::size_t COLUMNS = 6;
    static constexpr float HEIGHT = 121;

    StoragePetItem(std::span<const pet::PetStorageInfoPtr> pets,
                   const StoragePetView::OnClick& onClick);

    /// How many pets it has taken, and so where the next row starts.
    std::size_t getCount() const { return _count; }
    bool _isVisible() const { return _count > 0; }

private:
    std::size_t _count;
};

}  // namespace pack
