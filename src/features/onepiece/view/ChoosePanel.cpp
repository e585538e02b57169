/*
 * Lets the player choose a boat and confirm its price, then asks the server to sail. Choosing
 * stores the boat's configuration, which the sail button passes on to the price dialog. A
 * successful reply updates OnePieceData and sends the update event, at which MainPanel swaps this
 * panel for another. For that reason `sail` and `onSailed` are free functions that hold nothing of
 * the panel.
 */
#include "features/onepiece/view/ChoosePanel.h"

#include "connection/error/ErrorManager.h"
#include "connection/time/antiaddiction.h"
#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "features/onepiece/OnePieceClient.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/OnePieceError.h"
#include "features/onepiece/OnePieceEvent.h"
#include "features/tactic/helper/data.h"
#include "features/tactic/service.h"
#include "features/tactic/view/dialog.h"
#include "foundation/ui/uihelper.h"
#include "shell/activity/ActivityLoader.h"

namespace onepiece {

using engine::Label;

namespace {

/// For the first rows of the boats table.
constexpr std::array BOAT_BUTTONS{"btnBoat_1", "btnBoat_2", "btnBoat_3"};
constexpr engine::Vec2 POWER_OFFSET{10, 0};

void onSailed(nxq::View reply) {
    if (!succeeded(reply)) {
        // The general error handler is asked first; the feature's own message is for codes which
        // that handler does not take.
        if (!ErrorManager::getInstance().handleExtErrCode(reply))
            OnePieceError::showError(reply["r"].integer());
        return;
    }
    const Boat boat = Boat::parse(reply["n"]);
    auto& data = OnePieceData::getInstance();
    // The count and the new boat must be stored before the event, because MainPanel chooses its
    // next sub-panel from this data.
    data.setSailTimes(data.sailTimes() - 1);
    data.addMyBoat(boat);
    OnePieceEventDispatcher::getInstance().updatePanel();
    // An extra dialog tells the player that the boat has become a pirate's. It is opened after the
    // update, over the rebuilt panel.
    if (boat.pirate) {
        modal::create(engine::Layout::require("activity/onepiece/changePanel.csb"),
                      {.showCloseButton = true});
    }
}

void sail(int boatType) {
    OnePieceClient::joinSeaRoute(Guarded::holding(modal::holdLoading(), onSailed), boatType);
}

}  // namespace

void ChoosePanel::init() {
    _layout = &loadLayout("activity/onepiece/choosepanel.csb");
    addPowerLabel();

    const int trips = OnePieceData::getInstance().sailTimes();
    _layout->child<Label>("txtTime").setString(std::to_string(trips));
    // Two buttons share the role, and one is hidden. With 2 trips left "btnSail2" goes and the
    // working "btnSail" stays; with 0 it is the other way round.
    _layout->child(trips > 0 ? "btnSail2" : "btnSail").setVisible(false);
    bindButtons();
    bindBoats();
}

void ChoosePanel::bindButtons() {
    uihelper::addNodeClickEventListener(_layout->child("btnPackage"),
                                        [] { ActivityLoader::startActivity("packActivity"); });
    uihelper::addNodeClickEventListener(_layout->child("btnFormation"), tactic::dialog::show);
    uihelper::addNodeClickEventListener(_layout->child("btnSail"), [this] { askToSail(); });
}

void ChoosePanel::bindBoats() {
    // Button and configuration row are matched by index, so the table needs at least as many rows
    // as there are names here, in the same order.
    for (std::size_t i = 0; i < BOAT_BUTTONS.size(); ++i) {
        _boats.add(_layout->child<engine::Widget>(BOAT_BUTTONS[i]),
                   [this, i] { select(OnePieceConfig::configs[i]); });
    }
    _boats.setDefaultSelected(_layout->child<engine::Widget>(BOAT_BUTTONS.front()));
}

void ChoosePanel::addPowerLabel() {
    _power = &_layout->addChild(uihelper::createNumberLabel());
    // Created in code, so it gets its name here and follows its icon's position.
    _power->setName("power");
    uihelper::setNodeFollowNodePosition(_layout->child("spPower"), *_power, POWER_OFFSET);
    loadPower();
    keep(tactic::helper::data::addFormationChangeListener([this] { loadPower(); }));
}

void ChoosePanel::loadPower() {
    // Emptied first, so that the old number does not stand there until the new one arrives after a
    // change of formation.
    _power->setString("");
    tactic::service::getCombatEffectiveness(
        guarded([this](std::int64_t power) { _power->setString(std::to_string(power)); }));
}

void ChoosePanel::select(const BoatConfig& boat) {
    _boat = &boat;
    _layout->child<Label>("txtNeed").setString(std::to_string(boat.need));
    _layout->child<Label>("txtGet").setString(std::to_string(boat.get));
    _layout->child<engine::Sprite>("spNeed").setImage(boat.currencyIcon());
}

void ChoosePanel::askToSail() const {
    // `select` must have run by now, as the chosen boat is dereferenced.
    if (!antiaddiction::refuseWhenTired()) engine::create<BuyPanel>(*_boat, sail)->show();
}

}  // namespace onepiece
