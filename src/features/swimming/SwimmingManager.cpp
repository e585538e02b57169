/*
 * Decides what a tap on the pool opens. It fetches the day's data if none is held, stops with a
 * message when no time is left, loads the pictures, and then picks the screen. The time check
 * comes first, so it also applies while a pet is swimming.
 */
#include "features/swimming/SwimmingManager.h"

#include "features/swimming/SwimmingClient.h"
#include "features/swimming/SwimmingData.h"
#include "features/swimming/view/MainPanel.h"
#include "features/swimming/view/SwimPanel.h"
#include "foundation/ui/uihelper.h"

namespace swimming {

namespace {

void showScreen() {
    // Read only once the pictures are loaded, so a swim that ended meanwhile leads to the main
    // panel.
    const auto& data = SwimmingData::getInstance();
    if (data.isSwimming() && data.swimPetId() != 0)
        engine::create<SwimPanel>(data.swimClothId(), data.swimPetId())->show();
    else
        engine::create<MainPanel>()->show();
}

void openIfTimeIsLeft() {
    if (SwimmingData::getInstance().availableTime() <= 0) {
        uihelper::createMessageBox(NO_TIME_LEFT);
        return;
    }
    resource::manager::loadImageAsync(SwimmingManager::pngs,
                                      modal::opening().guarded(modal::holdLoading(), showScreen));
}

}  // namespace

void SwimmingManager::showMainPanel() {
    if (SwimmingData::getInstance().isInit()) return openIfTimeIsLeft();
    SwimmingClient::getInitInfo(modal::opening().guarded(modal::holdLoading(), [](nxq::View reply) {
        SwimmingData::getInstance().initData(reply);
        openIfTimeIsLeft();
    }));
}

void SwimmingManager::removeTexture() {
    resource::manager::removeTextureAndSpriteFrames(pngs);
}

}  // namespace swimming
