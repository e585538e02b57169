/*
 * Tears the running game down when the system message for a login elsewhere arrives, then offers
 * the way back to a new login screen. Open boxes and stacked scenes go before the controller and
 * the preloader, and the notice waits until the scene change is over.
 */
#include "app/login/kickout.h"

#include "app/GameController.h"
#include "app/login/scene.h"
#include "app/preload/PreLoadManager.h"
#include "connection/message/helper.h"
#include "foundation/ui/uihelper.h"

namespace login {
namespace {

using engine::Director;

constexpr int LOGGED_IN_ELSEWHERE = 20017;

void showKickOutBox() {
    uihelper::createMessageBox(
        "亲爱的小洛珀\n您的账号在其它设备上登录了，手机账号将下线哦！",
        {.ok = [] { Director::getInstance().replaceScene(scene::create()); }});
}

void onKickOut() {
    Director& director = Director::getInstance();
    message::helper::notifyKickOut();
    modal::closeAllLoading();
    // Loops over a copy, so closing a box may change the scene stack without upsetting the loop.
    for (const auto& stacked : std::vector(director.getScenes())) modal::closeAll(*stacked);
    director.popToRootScene();
    GameController::getInstance().destory();
    PreLoadManager::getInstance().destory();
    director.afterSceneChange(showKickOutBox);
}

}  // namespace

void registerKickOut() {
    message::helper::setSystemMessageHandler(LOGGED_IN_ELSEWHERE, onKickOut);
}

}  // namespace login
