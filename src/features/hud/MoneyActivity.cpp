/*
 * Builds the panel, asks for both amounts, then listens for changes. The reply and the events meet
 * in updateScore() and updateDiamond(), which both end in show(); it remembers the last number and
 * writes the label only when the new one differs. The panel is held weakly, so a number may arrive
 * after it is gone.
 */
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

struct Icon {
    int moneyId;
    std::string_view holder;
};

constexpr std::array<Icon, 2> ICONS{{
    {MoneyType::NORMAL_JIN_BI, "icon_score"},
    {MoneyType::DIAMOND, "icon_diamond"},
}};

constexpr engine::Vec2 FROM_CORNER{130, -70};

}  // namespace

void MoneyActivity::_onStart() {
    buildPanel();
    loadData();
    // One handler serves both events, so an added material and a changed one update the labels
    // alike.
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
    for (const Icon& icon : ICONS) {
        panel.child(icon.holder).addChild(material::MoneyIconFactory.getIconSprite(icon.moneyId));
    }
    _panel = panel.weak_from_this();
}

void MoneyActivity::loadData() {
    material::MoneyService::getInstance().getUserMaterialsById(
        {MoneyType::NORMAL_JIN_BI, MoneyType::DIAMOND},
        guarded([this](const material::Holdings& money) { updateData(money); }));
}

void MoneyActivity::updateData(const material::Holdings& money) {
    updateScore(money.get(MoneyType::NORMAL_JIN_BI));
    updateDiamond(material::quantityOf(money.get(MoneyType::DIAMOND)));
}

void MoneyActivity::updateScore(const material::UserMaterialPtr& holding) {
    show("score", _scoreNum, material::quantityOf(holding));
}

void MoneyActivity::updateDiamond(std::int64_t number) {
    show("diamond", _diamondNum, number);
}

void MoneyActivity::onAmountUpdate(const AmountUpdateEvent& event) {
    const auto holding = event.getUserMaterial();
    // An id counts only together with the MONEY type: a material of another type is dropped here,
    // whatever its id.
    if (holding->getMaterialType() != material::MaterialType::MONEY) return;
    if (holding->getMaterialId() == MoneyType::NORMAL_JIN_BI) updateScore(holding);
    if (holding->getMaterialId() == MoneyType::DIAMOND) updateDiamond(holding->getQuantity());
}

void MoneyActivity::show(std::string_view labelName, std::optional<std::int64_t>& shown,
                         std::int64_t number) {
    const auto panel = _panel.lock();
    // An empty "shown" differs from any number, so the first call writes the label even for 0; a
    // second 500 after 500 writes nothing.
    if (panel && shown != number) {
        panel->child<engine::Label>(labelName).setString(std::to_string(number));
    }
    // Stored even when the panel is gone, so the field holds the latest number either way.
    shown = number;
}

}  // namespace hud
