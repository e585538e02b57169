/*
 * Maps a type number to the one service of its kind and fetches icons through it. Both icon
 * methods rest on `getService`, so a new kind needs a case there and nowhere else here.
 */
#include "features/material/MaterialFactory.h"

#include "features/material/ClothesService.h"
#include "features/material/GuardStoneService.h"
#include "features/material/ItemService.h"
#include "features/material/MoneyService.h"
#include "features/material/StarGodService.h"

namespace material {

// The services are singletons, so the caller must not delete the result, but must test it for
// null.
MaterialService* MaterialFactory::getService(int type) {
    switch (type) {
        case MaterialType::CLOTHES: return &ClothesService::getInstance();
        case MaterialType::ITEM: return &ItemService::getInstance();
        case MaterialType::MONEY: return &MoneyService::getInstance();
        case MaterialType::GUARD_STONE: return &GuardStoneService::getInstance();
        case MaterialType::TYPE_STARGOD: return &StarGodService::getInstance();
        default: return nullptr;
    }
}

engine::NodePtr MaterialFactory::getIconSprite(int type, int id) {
    const MaterialService* service = getService(type);
    return service ? service->getIconSprite(id) : createDefaultIcon();
}

engine::NodePtr MaterialFactory::getSlotIcon(int type, int id) {
    constexpr float CLOTHES_SCALE = 0.4f;
    auto icon = getIconSprite(type, id);
    // Safe to use without a null test, as clothes have a service and its icon is never null.
    if (type == MaterialType::CLOTHES) icon->setScale(CLOTHES_SCALE);
    return icon;
}

}  // namespace material
