/*
 * Fills one row of the pop-up from its good: `init` loads the row's layout, then hangs the picture
 * under "icon" and an amount such as "X5" under "num". Pets get their picture from the pet loader,
 * all other types from the material factory.
 */
#include "features/material/view/CommonGainView.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "features/material/MaterialFactory.h"
#include "features/pet/view/PetIconLoader.h"

namespace material {
namespace {

constexpr float PET_SCALE = 0.6f;
constexpr float CLOTHES_SCALE = 0.4f;
constexpr engine::TextStyle AMOUNT_STYLE{.fontSize = 20, .color = {255, 248, 60}, .bold = true};

engine::NodePtr createIcon(int type, int id) {
    if (type == GRANTED_PET) {
        const auto icon = pet::PetIconLoader::getCircleIcon(id);
        icon->setScale(PET_SCALE);
        return icon;
    }
    const auto icon = MaterialFactory::getIconSprite(type, id);
    // Only clothes are rescaled here; other materials keep the scale they come with.
    if (type == MaterialType::CLOTHES) icon->setScale(CLOTHES_SCALE);
    return icon;
}

}  // namespace

void CommonGainView::init() {
    const Node& row = addChild(engine::Layout::require("res/material/gain/container.csb"));
    row.child("icon").addChild(createIcon(_good.getType(), _good.getId()));
    row.child("num").add<engine::Label>(fmt::format("X{}", _good.getNum()), AMOUNT_STYLE);
}

}  // namespace material
