/*
 * Opening the main panel takes two waits in a row: first the state of the sea route is requested
 * for all boats, then the pictures are loaded, and last the panel is created. The reply is stored
 * in OnePieceData before anything is drawn, because the panel's tabs read from there. A refused
 * reply ends the chain with an error message.
 */
#include "features/onepiece/OnePieceManager.h"

#include "features/onepiece/OnePieceClient.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/OnePieceError.h"
#include "features/onepiece/view/MainPanel.h"
#include "foundation/dialog/modal.h"

namespace onepiece {

void OnePieceManager::showMainPanel() {
    OnePieceClient::getSeaRouteInfos(
        modal::opening().guarded(modal::holdLoading(), [this](nxq::View reply) { onInfos(reply); }),
        OnePieceClient::ALL_BOATS);
}

void OnePieceManager::onInfos(nxq::View reply) {
    if (!succeeded(reply)) return OnePieceError::showError(reply["r"].integer());
    OnePieceData::getInstance().initData(reply);
    resource::manager::loadImageAsync(pngs, modal::opening().guarded(modal::holdLoading(), [this] {
        startShowMainPanel(false);
    }));
}

void OnePieceManager::startShowMainPanel(bool onRobTab) {
    const auto panel = engine::create<MainPanel>(onRobTab);
    _mainPanel = panel;
    panel->show();
}

void OnePieceManager::closeMainPanel() const {
    // Yields null before a panel was opened or after it was destroyed.
    if (const auto panel = _mainPanel.lock()) panel->close();
}

}  // namespace onepiece
