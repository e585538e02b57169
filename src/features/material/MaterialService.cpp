/*
 * Holds the look-ups that all kinds share. Reading holdings goes through `withHoldings`, where a
 * kind may load first, so results come by callback.
 */
#include "features/material/MaterialService.h"

#include <fmt/format.h>

#include "foundation/util/log.h"

namespace material {

void MaterialService::getUserMaterialById(int id, Callback<const UserMaterialPtr&> callback) {
    // The id is mapped before the wait, so money 25 is looked up as 2.
    withHoldings([id = heldAs(id), callback](const Holdings& held) { callback(held.get(id)); });
}

void MaterialService::getUserMaterialList(Callback<const HoldingList&> callback) {
    withHoldings([callback](const Holdings& held) { callback(held.values()); });
}

// Only builds the holding. It joins the player's holdings when the caller hands it to
// `addUserMaterial`.
UserMaterialPtr MaterialService::getNewUserMaterial(int id, std::int64_t quantity,
                                                    std::int64_t usedUp) const {
    if (auto entry = _materialsMap.get(heldAs(id))) {
        return makeHolding(std::move(entry), quantity, usedUp);
    }
    util::log::warn(fmt::format("invalidate material id:{}", id));
    return nullptr;
}

// The default for kinds without a holding class of their own; `MoneyService` overrides it.
UserMaterialPtr MaterialService::makeHolding(MaterialPtr entry, std::int64_t quantity,
                                             std::int64_t usedUp) const {
    return std::make_shared<UserMaterial>(std::move(entry), quantity, usedUp);
}

}  // namespace material
