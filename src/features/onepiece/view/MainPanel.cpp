/*
 * Shows one sub-panel at a time in a container and picks it from the tab and the state in
 * OnePieceData. Sub-panels do not switch among themselves: they change the data and send the
 * update event, which makes this panel run `showTab` again. A finished trip is first collected
 * from the server, and its prize is shown when the reply arrives.
 */
#include "features/onepiece/view/MainPanel.h"

#include "features/material/AmountUpdateService.h"
#include "features/onepiece/OnePieceClient.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/OnePieceError.h"
#include "features/onepiece/OnePieceEvent.h"
#include "features/onepiece/OnePieceManager.h"
#include "features/onepiece/view/ChoosePanel.h"
#include "features/onepiece/view/PrizePanel.h"
#include "features/onepiece/view/RobPanel.h"
#include "features/onepiece/view/SailingPanel.h"
#include "foundation/dialog/modal.h"

namespace onepiece {

void MainPanel::show() {
    // Needs an owning shared pointer, so it can't be called from the constructor.
    modal::create(shared_from_this(), {.showCloseButton = true});
}

void MainPanel::init() {
    const engine::Node& panel = loadLayout("activity/onepiece/mainpanel.csb").child("panel");
    _container = &panel.child("container");
    // Reads the tab at the time of the event, so an update keeps the player on the tab that is
    // open.
    keep(OnePieceEventDispatcher::getInstance().addEventListener(OnePieceEvent::UPDATE_PANEL,
                                                                 [this] { showTab(_tab); }));

    auto& sail = panel.child<engine::Widget>("btnSail");
    auto& rob = panel.child<engine::Widget>("btnRob");
    _tabs.add(sail, [this] { showTab(Tab::SAIL); });
    _tabs.add(rob, [this] { showTab(Tab::ROB); });
    _tabs.setDefaultSelected(_tab == Tab::ROB ? rob : sail);
}

void MainPanel::dispose(bool /*closedByButton*/) {
    OnePieceManager::removeTexture();
}

void MainPanel::showTab(Tab tab) {
    // Stored before the content is built, because a sub-panel may send an update while it is being
    // added.
    _tab = tab;
    _container->removeAllChildren();

    const auto& data = OnePieceData::getInstance();
    if (tab == Tab::ROB)
        _container->add<RobPanel>();
    else if (data.isFinishSail())
        collect();
    else if (data.isSailing())
        _container->add<SailingPanel>().startCountDown();
    else
        _container->add<ChoosePanel>();
}

void MainPanel::collect() {
    OnePieceClient::finishSail(
        guarded(modal::holdLoading(), [this](nxq::View reply) { onCollected(reply); }),
        material::AmountUpdateService::getInstance().getServerMaterialKey());
}

void MainPanel::onCollected(nxq::View reply) {
    if (!succeeded(reply)) return OnePieceError::showError(reply["r"].integer());
    // Dropped before the prize is shown, so that the update sent by the prize's button does not
    // collect the same trip again.
    OnePieceData::getInstance().dropMyBoat();
    _container->add<PrizePanel>(TripResult::parse(reply));
}

}  // namespace onepiece
