#include "features/hud/MoneyActivity.h"

#include <array>

#include "connection/session.h"
#include "engine/text/Label.h"
#include "features/material/MoneyService.h"
#include "foundation/CoordinateController.h"

namespace hud {

using material::AmountUpdateEvent;
using material::MoneyType;

namespace {

struct Figure {
    int moneyId;
    std::string_view text;
    std::string_view iconHolder;
};

constexpr std::array<Figure, 2> FIGURES{{
    {MoneyType::NORMAL_JIN_BI, "score", "icon_score"},
    {MoneyType::DIAMOND, "diamond", "icon_diamond"},
}};

constexpr engine::Vec2 FROM_CORNER{130, -70};

}  // namespace

void MoneyActivity::_onStart() {
    buildPanel();
    loadData();
    for (const auto name :
         {AmountUpdateEvent::_ON_ADD_USERMATERIAL, AmountUpdateEvent::_ON_USERMATERIAL_CHANGED}) {
        keep(bus().addEventListener(name, this, &MoneyActivity::onAmountUpdate));
    }
}

void MoneyActivity::buildPanel() {
    engine::Node& layout = getParentLayer().addChild(engine::Layout::require("hud/touxiang.csb"));
    layout.setPosition(
        CoordinateController::getInstance().getCoordinate(BenchmarkType::left_top, FROM_CORNER));

    engine::Node& panel = layout.child("touxiang");
    panel.child<engine::Label>("name").setString(session().nickName);
    for (const Figure& figure : FIGURES) {
        panel.child(figure.iconHolder)
            .addChild(material::MoneyIconFactory.getIconSprite(figure.moneyId));
    }
    _panel = panel.weak_from_this();
}

void MoneyActivity::loadData() {
    material::MoneyService::getInstance().getUserMaterialsById(
        {MoneyType::NORMAL_JIN_BI, MoneyType::DIAMOND},
        guarded([this](const material::Holdings& money) { updateData(money); }));
}

void MoneyActivity::updateData(const material::Holdings& money) {
    for (const auto& [id, holding] : money) showAmount(id, material::quantityOf(holding));
}

void MoneyActivity::onAmountUpdate(const AmountUpdateEvent& event) {
    const auto holding = event.getUserMaterial();
    if (holding->getMaterialType() != material::MaterialType::MONEY) return;
    showAmount(holding->getMaterialId(), holding->getQuantity());
}

void MoneyActivity::showAmount(int moneyId, std::int64_t amount) {
    const auto panel = _panel.lock();
    const auto* figure = std::ranges::find(FIGURES, moneyId, &Figure::moneyId);
    if (!panel || figure == FIGURES.end()) return;
    panel->child<engine::Label>(figure->text).setString(std::to_string(amount));
}

}  // namespace hud
