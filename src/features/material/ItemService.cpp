/*
 * Builds the item catalogue from its table, groups holdings by item type, and makes the holdings
 * for the base class, which does the loading and the look-ups.
 */
#include "features/material/ItemService.h"

namespace material {

// Unlike clothes, items take their quantity limit and daily limit from the table.
Item::Item(const DataTable::Row& row)
    : Material({.id = row.integer("id"),
                .materialType = MaterialType::ITEM,
                .name = row.text("name"),
                .vipLvlLimit = row.integer("vipLimit"),
                .sale = row.integer("sale"),
                .canTrade = row.integer("canTrade") != 0,
                .maxQuantity = row.int64("maxQuantity"),
                .canSale = row.integer("canSale") != 0,
                .dailyLimit = row.int64("dailyLimit"),
                .description = row.text("description")}),
      _type(row.integer("type")) {}

Catalogue ItemService::initMaterial() {
    return loadCatalogue<Item>("data/items.tsv");
}

ItemService::ItemService() : AbstractMaterialService(MaterialType::ITEM, initMaterial()) {}

void ItemService::getMyItemsByType(Callback<const HoldingList&> callback, std::vector<int> types) {
    // The group is the `type` column of the item's catalogue entry, not the material type, which
    // is the same for each item here.
    const auto typeOf = [](const UserMaterial& held) {
        return held.getMaterialAs<Item>().getType();
    };
    getGrouped(std::move(types), typeOf, std::move(callback));
}

engine::NodePtr ItemService::getIconSprite(int id) const {
    return ItemIconFactory.getIconSprite(id);
}

UserMaterialPtr ItemService::makeHolding(MaterialPtr entry, std::int64_t quantity,
                                         std::int64_t /*usedUp*/) const {
    // A `UserItem` takes no used-up count, so the one that the server sends as `uq` is dropped
    // here.
    return std::make_shared<UserItem>(std::move(entry), quantity);
}

}  // namespace material
