/*
 * Supplies what is special to money: its catalogue, its icons and its holding class. It also folds
 * the two diamond ids into one balance.
 */
#include "features/material/MoneyService.h"

namespace material {
namespace {

constexpr int RECHARGED_DIAMOND = 25;
constexpr int GIFTED_DIAMOND = 26;

}  // namespace

Money::Money(const DataTable::Row& row)
    : Material({.id = row.integer("id"),
                .materialType = MaterialType::MONEY,
                .name = row.text("name"),
                .dailyLimit = row.int64("dailyLimit")}) {}

Catalogue MoneyService::initMaterial() {
    return loadCatalogue<Money>("data/money.tsv");
}

MoneyService::MoneyService() : AbstractMaterialService(MaterialType::MONEY, initMaterial()) {}

// The id is passed on as given, not through `heldAs`, so 25 is not turned into 2 for its picture.
engine::NodePtr MoneyService::getIconSprite(int id) const {
    return MoneyIconFactory.getIconSprite(id);
}

// Money keeps no used-up count, so that argument is dropped.
UserMaterialPtr MoneyService::makeHolding(MaterialPtr entry, std::int64_t quantity,
                                          std::int64_t /*usedUp*/) const {
    return std::make_shared<UserMoney>(std::move(entry), quantity);
}

// 25 and 26 become 2, and other ids stay as they are.
int MoneyService::heldAs(int id) const {
    return id == RECHARGED_DIAMOND || id == GIFTED_DIAMOND ? MoneyType::DIAMOND : id;
}

}  // namespace material
