/*
 * Ties the map icon to the state of the sea route. At the start it loads that state and listens
 * for later changes of the prompt; a click opens the main panel.
 */
#include "features/onepiece/OnePieceActivity.h"

#include "features/onepiece/OnePieceClient.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/OnePieceEvent.h"
#include "features/onepiece/OnePieceManager.h"

namespace onepiece {

void OnePieceActivity::onStart() {
    const auto onInfos = [this](nxq::View reply) {
        if (!succeeded(reply)) return;
        auto& data = OnePieceData::getInstance();
        data.initData(reply);
        // A boat that was already in when the data loaded sends no event, so its prompt is set
        // here.
        if (data.isFinishSail()) _icon.updateIcon(IconState::prompt);
    };
    OnePieceClient::getSeaRouteInfos(guarded(onInfos), OnePieceClient::ALL_BOATS);

    keep(OnePieceEventDispatcher::getInstance().addEventListener(
        OnePieceEvent::UPDATE_ICON,
        [this](const OnePieceEvent& event) { _icon.setPrompt(event.show()); }));
}

void OnePieceActivity::start() {
    OnePieceManager::getInstance().showMainPanel();
}

void OnePieceActivity::destory() {
    AbstractActivity::destory();
    // The next account must not hear of this one's arrival.
    OnePieceData::getInstance().dropMyBoat();
}

}  // namespace onepiece
