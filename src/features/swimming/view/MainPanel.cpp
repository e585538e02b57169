/*
 * Lets the player pick or buy a suit and sends the following pet swimming. A tap on an owned suit
 * selects it, and one on another suit goes through the price panel and a purchase first. `go`
 * checks the choice, the play time and the pet in that order before `join` asks the server, and
 * only a successful reply changes the shared data and opens the swim screen.
 */
#include "features/swimming/view/MainPanel.h"

#include <fmt/format.h>

#include "connection/error/ErrorManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "features/pet/PetService.h"
#include "features/swimming/SwimmingClient.h"
#include "features/swimming/SwimmingManager.h"
#include "features/swimming/view/BuyPanel.h"
#include "features/swimming/view/SwimPanel.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/string.h"

namespace swimming {

void MainPanel::show() {
    modal::create(shared_from_this(), {.showCloseButton = true});
}

void MainPanel::init() {
    _view = &loadLayout("activity/swimming/mainpanel.csb");
    _view->child<engine::Label>("txtTime").setString(
        util::string::minutesAndSeconds(SwimmingData::getInstance().availableTime()));
    uihelper::addNodeClickEventListener(_view->child("btnGo"), [this] { go(); });
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
        uihelper::addNodeClickEventListener(_view->child(fmt::format("cloth{}", suit)),
                                            [this, suit] { onSuit(suit); });
    }
    drawSuits();
}

void MainPanel::dispose(bool closedByButton) {
    // After a join the swim screen goes on using the pictures.
    if (closedByButton) SwimmingManager::dispose();
}

void MainPanel::onSuit(int suit) {
    // Selecting an owned suit stays on this panel; the server hears of it in `join`.
    if (SwimmingData::getInstance().isClothBought(suit)) return choose(suit);
    engine::create<BuyPanel>(suit, guarded([this, suit] { buy(suit); }))->show();
}

void MainPanel::buy(int suit) {
    SwimmingClient::buySwimmingClothes(
        suit,
        guarded(modal::holdLoading(), [this, suit](nxq::View reply) { onBought(suit, reply); }));
}

void MainPanel::onBought(int suit, nxq::View reply) {
    if (message::succeeded(reply)) {
        // Marked as owned before `choose`, whose redraw reads the ownership.
        SwimmingData::getInstance().setClothBought(suit);
        choose(suit);
    } else if (!ErrorManager::getInstance().handleExtErrCode(reply)) {
        uihelper::createMessageBox("购买失败" + SwimmingClient::codeOf(reply));
    }
}

void MainPanel::choose(int suit) {
    _chosenSuit = suit;
    drawSuits();
}

void MainPanel::drawSuits() {
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
        auto& button = _view->child<engine::Widget>(fmt::format("cloth{}", suit));
        // The selected suit's button is disabled and the others are enabled again, so one suit at
        // most looks chosen.
        if (suit == _chosenSuit)
            uihelper::setButtonDisabled(button);
        else
            uihelper::setButtonNormal(button);
        // Visible for the suits that are already owned.
        _view->child(fmt::format("buy{}", suit))
            .setVisible(SwimmingData::getInstance().isClothBought(suit));
    }
}

void MainPanel::go() {
    if (_chosenSuit == 0) {
        uihelper::createMessageBox("请选择一件泳装吧！");
        return;
    }
    if (antiaddiction::refuseWhenTired()) return close();
    pet::PetService::getInstance().getFollowPetId(guarded([this](pet::FollowId petId) {
        // No value and 0 both count as no following pet. The suit is read when the answer arrives,
        // so a change made while waiting counts.
        if (petId && *petId != 0) return join(_chosenSuit, *petId);
        uihelper::createMessageBox("你未设置跟随精灵哦！请先去精灵背包中设置跟随精灵吧!");
    }));
}

void MainPanel::join(int suit, int petId) {
    // Sent without a handler; the reply to the join alone decides what happens next.
    SwimmingClient::chooseSwimmingClothes(suit);
    SwimmingClient::joinSwimming(suit, guarded(modal::holdLoading(), [=, this](nxq::View reply) {
                                     onJoined(suit, petId, reply);
                                 }));
}

void MainPanel::onJoined(int suit, int petId, nxq::View reply) {
    if (message::succeeded(reply)) {
        // Updates the data and announces the start before the swim screen is created.
        SwimmingData::getInstance().onJoined(suit, petId);
        close();
        engine::create<SwimPanel>(suit, petId)->show();
    } else if (reply["r"].integer() == SwimmingClient::RESULT_TIRED) {
        antiaddiction::showTired();
    } else {
        uihelper::createMessageBox("进入游泳失败" + SwimmingClient::codeOf(reply));
    }
}

}  // namespace swimming
