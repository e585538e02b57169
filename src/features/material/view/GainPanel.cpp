#include "features/material/view/GainPanel.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "features/material/MaterialFactory.h"
#include "features/pet/view/PetIconLoader.h"

namespace material {
namespace {

constexpr float PET_SCALE = 0.6f;
constexpr engine::TextStyle AMOUNT_STYLE{.fontSize = 20, .color = {255, 248, 60}, .bold = true};

struct CommonGainpanel : AbstractGainPanel {
    using AbstractGainPanel::AbstractGainPanel;

    engine::NodePtr createIcon() const override {
        return MaterialFactory::getSlotIcon(getData().getType(), getData().getId());
    }
};

struct PetPanel : AbstractGainPanel {
    using AbstractGainPanel::AbstractGainPanel;

    engine::NodePtr createIcon() const override {
        const auto icon = pet::PetIconLoader::getCircleIcon(getData().getId());
        icon->setScale(PET_SCALE);
        return icon;
    }
};

}  // namespace

void AbstractGainPanel::init() {
    const Node& row = addChild(engine::Layout::require("res/material/gain/container.csb"));
    row.child("icon").addChild(createIcon());
    row.child("num").add<engine::Label>(fmt::format("X{}", _good.getNum()), AMOUNT_STYLE);
}

std::shared_ptr<AbstractGainPanel> GainPanelFactory::getPanel(const MaterialCommonData& good) {
    if (good.getType() == GRANTED_PET) return engine::create<PetPanel>(good);
    return engine::create<CommonGainpanel>(good);
}

}  // namespace material
