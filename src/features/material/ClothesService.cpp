/*
 * Builds the clothes catalogue from its table and makes the holdings for clothes that the server
 * reports; loading and look-ups come from the base class.
 */
#include "features/material/ClothesService.h"

namespace material {

// `suitId` and `kingPower` may be missing from the table and then count as 0. The quantity limit
// and the daily limit are fixed at 1 and not read.
Clothes::Clothes(const DataTable::Row& row)
    : Material({.id = row.integer("id"),
                .materialType = MaterialType::CLOTHES,
                .name = row.text("name"),
                .vipLvlLimit = row.integer("vipLimit"),
                .sale = row.integer("sale"),
                .canTrade = row.integer("canTrade") != 0,
                .maxQuantity = 1,
                .canSale = row.integer("canSale") != 0,
                .dailyLimit = 1,
                .description = row.text("description")}),
      _suitId(row.has("suitId") ? row.integer("suitId") : 0),
      _kingPower(row.has("kingPower") ? row.integer("kingPower") : 0) {}

Catalogue ClothesService::initMaterial() {
    return loadCatalogue<Clothes>("data/clothes.tsv");
}

ClothesService::ClothesService() : AbstractMaterialService(MaterialType::CLOTHES, initMaterial()) {}

engine::NodePtr ClothesService::getIconSprite(int id) const {
    return ClothesIconFactory.getIconSprite(id);
}

UserMaterialPtr ClothesService::makeHolding(MaterialPtr entry, std::int64_t quantity,
                                            std::int64_t usedUp) const {
    // Both numbers are std::int64_t, so swapped arguments would still compile, and `isWearing`
    // would then answer from the quantity.
    return std::make_shared<UserClothes>(std::move(entry), usedUp, quantity);
}

}  // namespace material
