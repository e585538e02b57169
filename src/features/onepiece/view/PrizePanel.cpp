/*
 * Fills the result sheet of a finished trip from the TripResult that it was given, with the boat's
 * own figures looked up by type. Showing the sheet also completes the matching daily task and
 * switches off the icon's mark. The confirm button merely sends the update event, and MainPanel
 * then replaces the sheet.
 */
#include "features/onepiece/view/PrizePanel.h"

#include <fmt/format.h>

#include "connection/session.h"
#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "features/onepiece/OnePieceConfig.h"
#include "features/onepiece/OnePieceEvent.h"
#include "features/task/DiamondTaskConfig.h"
#include "features/task/TaskManager.h"
#include "foundation/ui/uihelper.h"

namespace onepiece {
namespace {

// Holds views of string literals, which live as long as the program.
struct BoxLook {
    std::string_view frame;
    std::string_view name;
    std::string_view money;
};

/// In the order of `TripResult::Box`.
constexpr std::array<BoxLook, 3> BOXES{{
    {"box_lose.png", "", ""},
    {"box_small.png", "银宝箱", "200"},
    {"box_big.png", "金宝箱", "500"},
}};

}  // namespace

void PrizePanel::init() {
    _layout = &loadLayout("activity/onepiece/prizepanel.csb");
    showBox();
    showBoat();
    setText("txtName", session().nickName);
    // The count of robberies is part of the caption; the amount lost has a label of its own.
    setText("txtLostTime", fmt::format("被夺宝{}次共损失：", _trip.timesRobbed));
    setText("txtLost", std::to_string(_trip.lost));
    setText("txtTotal", std::to_string(_trip.total));
    uihelper::addNodeClickEventListener(
        _layout->child("btnOk"), [] { OnePieceEventDispatcher::getInstance().updatePanel(); });

    // Done on display and not on the button, so closing the dialog without confirming makes no
    // difference.
    task::TaskManager::getInstance().finishDiamondTask(task::DiamondTaskConfig::SEA_ROUTE);
    OnePieceEventDispatcher::getInstance().updateIcon(false);
}

void PrizePanel::showBox() {
    // The three box texts and the "no box" text exclude one another.
    const bool found = _trip.box != TripResult::Box::NONE;
    for (const auto* name : {"txtBox", "txtBoxName", "txtBoxMoney"})
        _layout->child(name).setVisible(found);
    _layout->child("txtNoBox").setVisible(!found);

    // The enum value is the index: NONE is 0 and gives the lost box with empty texts, GOLD is 2
    // and gives "box_big.png" with "500". A new value needs a row at the same place, otherwise
    // `at` throws.
    const BoxLook& box = BOXES.at(static_cast<std::size_t>(_trip.box));
    setText("txtBoxName", box.name);
    setText("txtBoxMoney", box.money);
    _layout->child<engine::Sprite>("spBox").setImage(box.frame);
}

void PrizePanel::showBoat() {
    const BoatConfig* boat = OnePieceConfig::find(_trip.boatType);
    // For an unknown type the labels keep what the layout gave them.
    if (!boat) return;
    setText("txtBoat", boat->name);
    setText("txtNeed", std::to_string(boat->need));
    setText("txtGet", std::to_string(boat->get));
    _layout->child<engine::Sprite>("spNeed").setImage(boat->currencyIcon());
}

void PrizePanel::setText(std::string_view name, std::string_view text) {
    _layout->child<engine::Label>(name).setString(std::string(text));
}

}  // namespace onepiece
