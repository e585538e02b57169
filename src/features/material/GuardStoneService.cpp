/*
 * Gives guard stones the shared service of held materials, with a typed look-up by id and an icon
 * composed of parts. The icon takes its frame from the stone's quality, and its two small pictures
 * from the raised and the lowered property.
 */
#include "features/material/GuardStoneService.h"

#include "features/material/IconFactory.h"
#include "features/pet/vocabularies.h"

namespace material {
namespace {

void addPropertyIcon(engine::Node& holder, int property, float scale) {
    holder.addChild(pet::PetBattlePropertyService::getLearnIconSprite(property)).setScale(scale);
}

}  // namespace

engine::NodePtr GuardIconFactory::getIconSprite(int id) {
    const GuardStone* stone = GuardStoneService::getInstance().getGuardStoneById(id);
    // An unknown id and a layout that gives no node both leave `icon` null and end in the default
    // picture.
    const auto icon = stone ? ResLoader::loadCSBPicture("res/material/guard/guard.csb") : nullptr;
    if (!icon) return createDefaultIcon();

    auto& guard = icon->child<engine::Sprite>("guard");
    guard.setImage(stone->getIconFrame());
    addPropertyIcon(guard.child("add"), stone->getAddPropertyType(), 0.8f);
    addPropertyIcon(guard.child("sub"), stone->getRedeucePropertyType(), 0.5f);
    return icon;
}

Catalogue GuardStoneService::initMaterial() {
    return GuardStoneConfig::build();
}

GuardStoneService::GuardStoneService()
    : AbstractMaterialService(MaterialType::GUARD_STONE, initMaterial()) {}

const GuardStone* GuardStoneService::getGuardStoneById(int id) const {
    // The cast gives null for a null entry too, so an absent id needs no check of its own.
    return dynamic_cast<const GuardStone*>(getMaterialById(id));
}

void GuardStoneService::getUserGuardStoneByAddType(Callback<const HoldingList&> callback,
                                                   std::vector<int> properties) {
    // `getGrouped` takes a plain function pointer, so this lambda must not capture anything.
    const auto raisedBy = [](const UserMaterial& held) {
        return held.getMaterialAs<GuardStone>().getAddPropertyType();
    };
    getGrouped(std::move(properties), raisedBy, std::move(callback));
}

engine::NodePtr GuardStoneService::getIconSprite(int id) const {
    return GuardIconFactory::getIconSprite(id);
}

UserMaterialPtr GuardStoneService::makeHolding(MaterialPtr entry, std::int64_t quantity,
                                               std::int64_t usedUp) const {
    return std::make_shared<UserGuardStone>(std::move(entry), quantity, usedUp);
}

}  // namespace material
