/*
 * Lists the boats of other players and starts a rob when one is tapped. The panel supplies the tap
 * handler and the bars pass their boat to it, so the bars know nothing about robbing. After a
 * counted rob the number of robs left is redrawn, while the list stays as it is.
 */
#include "features/onepiece/view/RobPanel.h"

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "features/onepiece/OnePieceConfig.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/robbery.h"
#include "foundation/ui/uihelper.h"

namespace onepiece {

using engine::Label;

void RobPanel::init() {
    _layout = &loadLayout("activity/onepiece/robpanel.csb");
    fillList();
    showCounts();
}

void RobPanel::fillList() {
    const auto& boats = OnePieceData::getInstance().others();
    // The hint stands in for an empty list.
    _layout->child("txtTips").setVisible(boats.empty());

    const auto onTap = [this](const OtherBoat& boat) {
        // The redraw uses this panel, which may be replaced before the server answers; hence the
        // guard, while the rob itself goes on.
        rob(boat, guarded([this] { showCounts(); }));
    };
    auto& list = _layout->child<engine::ListView>("listView");
    // Two boats are taken per step: 5 boats give rows at 0, 2 and 4, the last with a single bar.
    for (std::size_t i = 0; i < boats.size(); i += 2) {
        const auto row = engine::create<engine::Node>();
        const engine::Size size = row->add<InfoBar>(onTap, boats[i]).getContentSize();
        // The second bar starts where the first one ends.
        if (i + 1 < boats.size()) row->add<InfoBar>(onTap, boats[i + 1]).setPositionX(size.width);
        row->setContentSize(size);
        list.pushBackItem(row);
    }
}

void RobPanel::showCounts() {
    _layout->child<Label>("txtTime").setString(
        fmt::format("今日剩余夺宝次数{}次", OnePieceData::getInstance().robTimes()));
}

void InfoBar::init() {
    engine::Node& panel =
        addChild(engine::Layout::require("activity/onepiece/infobar.csb")).child("panel");
    // The bar takes over its panel's size, which `fillList` reads to place the neighbour and size
    // the row.
    setContentSize(panel.getContentSize());

    // The list holds known types only.
    const int loot =
        OnePieceConfig::find(_boat.type)->rob + (_boat.pirate ? OnePieceConfig::PIRATE_BOUNTY : 0);
    panel.child<Label>("txtName").setString(_boat.owner);
    panel.child<Label>("txtGet").setString(fmt::format("夺宝获得：{}", loot));
    panel.child<Label>("txtPower").setString("全员战斗力：" + _boat.power);
    // A pirate has one picture whatever its type; otherwise type 2 gives "boaticon_2.png".
    panel.child<engine::Sprite>("spIcon").setImage(
        _boat.pirate ? "boaticon_pirate.png" : fmt::format("boaticon_{}.png", _boat.type));

    // The bar hands out its own copy of the boat, which does not depend on the stored list.
    uihelper::addCellTapListener(panel, {.onTap = [this] { _onTap(_boat); },
                                         .onPress = [&panel] { uihelper::onClickNode(panel); }});
}

}  // namespace onepiece
