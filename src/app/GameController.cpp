/*
 * Starts the game in a fixed order: sprite frames and services, the icon checks, the base scene,
 * then the activities that draw into it. Teardown takes the scene first, then the activities and
 * the nodes.
 */
#include "app/GameController.h"

#include "app/ActivityConfig.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "features/material/AmountUpdateService.h"
#include "features/vip/VipService.h"
#include "shell/activity/ActivityLoader.h"
#include "shell/scene/SceneManager.h"

namespace {

void onInitSceneBefore() {
    engine::SpriteFrameCache::getInstance().addSpriteFrames("uihelper/Plist.plist");
    material::AmountUpdateService::getInstance().init();
    vip::VipService::getInstance().getMyVipInfo();
}

/// After the scene, whose icons and layers the rows name.
void onInitActivity() {
    ActivityLoader::init(ActivityConfig);
    BaseActivityManager::getInstance().init(BaseActivityConfig);
}

void onInitActivityAfter() {
    vip::VipService::getInstance().init();
}

}  // namespace

void GameController::start() {
    onInitSceneBefore();
    onInitScene();
    onInitActivity();
    onInitActivityAfter();
}

void GameController::onInitScene() {
    // The checks go in before the base scene starts, so that they are there for its icons.
    IconChecks::getInstance().init(IconCheckConfig);
    _sceneManager = &SceneManager::getInstance();
    _sceneManager->startBaseScene();
}

// The pointer is null until a start has run, and is kept afterwards.
void GameController::destory() {
    if (_sceneManager) _sceneManager->destory();
    BaseActivityManager::getInstance().destory();
    BaseNodeManager::getInstance().destory();
}
