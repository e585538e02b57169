/*
 * Fills the card's layout from a profile that was parsed beforehand. The profile and the power are
 * written at once, while the money is asked for separately and only on the player's own card. The
 * helpers look up their nodes below the panel, so the panel must be set before any of them runs.
 */
#include "features/usercard/view/UserCard.h"

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "features/material/MoneyService.h"
#include "foundation/ui/uihelper.h"

namespace usercard {

using material::MoneyType;

namespace {

/// Without the money beside it, the power moves to the middle.
constexpr float LONE_POWER_X = 268;
// The gap of 10 to the right keeps the figure clear of its label.
constexpr engine::Vec2 POWER_FIGURE_OFFSET{10, 0};

}  // namespace

void UserCard::init() {
    _panel = &loadLayout("usercard/usercard.csb").child("panel");
    uihelper::addNodeClickEventListener(_panel->child("btnClose"), [this] { close(); });
    showProfile();
    showMoney();
    showPower();
}

void UserCard::show() {
    // Needs a card that is already owned by a shared pointer, so this cannot be called from the
    // constructor.
    modal::create(shared_from_this());
}

void UserCard::showProfile() {
    setText("txtNickName", _info.cardName().value_or("未使用昵称卡"));
    setText("txtName", _info.nickname);
    setText("txtMikaId", _info.did);
    setText("txtAge", _info.regAge);
    setText("txtFamily", _info.hasFamily() ? _info.familyName : "无");
    // The icon needs a family as well as an icon number: number 3 gives
    // "usercard/icon_jiazu_3.png".
    setIcon("iconFamily", "usercard/icon_jiazu_",
            _info.hasFamily() ? _info.familyIconId : std::nullopt);
    // A trial VIP gets no icon, even with a level. The prefix already ends in 0, so level 5 gives
    // "usercard/icon_vip_05.png".
    setIcon("iconVip", "usercard/icon_vip_0",
            _info.vipType == VipTypes::VIP ? _info.vipLvl : std::nullopt);
}

void UserCard::showMoney() {
    // Another player's card leaves here, before any money is requested.
    if (_owner != Owner::ME) return _panel->child("money").setVisible(false);

    material::MoneyService::getInstance().getUserMaterialsById(
        {MoneyType::NORMAL_JIN_BI, MoneyType::DIAMOND},
        guarded([this](const material::Holdings& money) {
            for (const auto& [id, holding] : money) {
                // Just two kinds are requested, so whatever is not diamonds is the coin amount.
                setText(id == MoneyType::DIAMOND ? "money/txtDiamond" : "money/txtMoney",
                        std::to_string(material::quantityOf(holding)));
            }
        }));
}

void UserCard::showPower() {
    engine::Node& label = _panel->child("maxZDL");
    // The label moves before the figure is tied to it below, so the figure is placed by the final
    // position.
    if (_owner != Owner::ME) label.setPositionX(LONE_POWER_X);

    auto& figure = _panel->addChild(uihelper::createNumberLabel());
    figure.setName("power");
    figure.setString(std::to_string(_info.everMaxZdl));
    uihelper::setNodeFollowNodePosition(label, figure, POWER_FIGURE_OFFSET);
}

void UserCard::setText(std::string_view path, const std::string& text) {
    _panel->child<engine::Label>(path).setString(text);
}

void UserCard::setIcon(std::string_view name, std::string_view framePrefix,
                       std::optional<int> number) {
    auto& icon = _panel->child<engine::Sprite>(name);
    // Hidden first, so that both early returns leave no picture from the layout on show.
    icon.setVisible(false);
    if (!number) return;

    const std::string frame = fmt::format("{}{}.png", framePrefix, *number);
    if (!engine::SpriteFrameCache::getInstance().hasSpriteFrame(frame)) return;
    icon.setImage(frame);
    icon.setVisible(true);
}

}  // namespace usercard
