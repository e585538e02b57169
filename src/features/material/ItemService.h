// Items: the fruits, potions, evolution stones and keepsakes of "data/items.tsv".
#pragma once

#include <vector>

#include "engine/Context.h"
#include "features/material/AbstractMaterialService.h"
#include "features/material/IconFactory.h"

namespace material {

/// The catalogue also holds the unnamed types 2, 15 and 16.
struct ItemType {
    static constexpr int COLLECTION = 1;
    static constexpr int SCROLL = 3;
    static constexpr int TASK = 4;
    static constexpr int COLLECTION_OTHER = 5;
    static constexpr int CATCH_ITEM = 6;
    static constexpr int PET_ITEM = 7;
    static constexpr int PET_FITHT_ITEM = 8;
    static constexpr int FARM_CROP = 9;
    static constexpr int GAME_ITEM = 10;
    static constexpr int EVO_ITEM = 11;
    static constexpr int DISHES = 13;
    static constexpr int MENU = 14;
};

class Item : public Material {
public:
    explicit Item(const DataTable::Row& row);

    /// An `ItemType`.
    int getType() const { return _type; }

private:
    int _type;
};

struct UserItem : UserMaterial {
    UserItem(MaterialPtr entry, std::int64_t quantity) : UserMaterial(std::move(entry), quantity) {}
};

class ItemService : public AbstractMaterialService, public engine::Singleton<ItemService> {
public:
    ItemService();

    /// The holdings of the first `ItemType`, then those of the second, and so on.
    void getMyItemsByType(Callback<const HoldingList&> callback, std::vector<int> types);

    static Icon getIcon(int id) { return ItemIconFactory.getIcon(id); }
    engine::NodePtr getIconSprite(int id) const override;

private:
    /// The kind's catalogue, which the service holds from its start.
    static Catalogue initMaterial();
    UserMaterialPtr makeHolding(MaterialPtr entry, std::int64_t quantity,
                                std::int64_t usedUp) const override;
};

}  // namespace material
