/*
 * Builds catalogue entries from data rows and owned pieces from server rows. A new piece fills
 * itself through `update`, the same path that later rows take.
 */
#include "features/material/StarGod.h"

#include "features/material/StarGodService.h"

namespace material {
namespace {

constexpr int LIMIT = 999999;

}  // namespace

StarGod::StarGod(const DataTable::Row& row)
    : Material({.id = row.integer("id"),
                .materialType = MaterialType::TYPE_STARGOD,
                .name = row.text("name"),
                .maxQuantity = LIMIT,
                .dailyLimit = LIMIT,
                .description = row.text("description")}),
      _starGodType(row.integer("type")),
      _quality(row.integer("quality")),
      _info(row.text("info")) {}

// Each piece is a holding of one. Its own id is set here alone, as `update` leaves it untouched.
UserStarGod::UserStarGod(MaterialPtr entry, nxq::View row)
    : UserMaterial(std::move(entry), 1), _id(row["id"].integer().value_or(0)) {
    update(row);
}

void UserStarGod::update(nxq::View row) {
    const Catalogue& catalogue = StarGodService::getInstance().getMaterialsMap();
    // A missing or unknown catalogue id keeps the present entry.
    if (auto entry = catalogue.get(row["di"].integer().value_or(0))) setMaterial(std::move(entry));
    // Each value falls back to itself, so a row with only "ce" changes the experience and leaves a
    // level of 3 at 3.
    _level = row["lv"].integer().value_or(_level);
    _curExp = row["ce"].int64().value_or(_curExp);
    _expAtNextLevel = row["ne"].int64().value_or(_expAtNextLevel);
    if (row["p"].present()) _place = row["p"].raw();
}

// The level goes over as text, the form in which effects are looked up.
std::string UserStarGod::getInfo() const {
    return StarGodService::getInstance().getInfoByLevel(getMaterialId(), std::to_string(_level));
}

}  // namespace material
