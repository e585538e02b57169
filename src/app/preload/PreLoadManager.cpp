#include "app/preload/PreLoadManager.h"

#include <array>

#include <fmt/format.h>

#include "app/GameController.h"
#include "app/Settings.h"
#include "app/preload/ProgressPanel.h"
#include "features/task/TaskManager.h"
#include "foundation/music/MusicManager.h"
#include "foundation/ui/uihelper.h"

namespace {

constexpr int NEWBIE_TASK = 1;

namespace PreLoadConfig {
constexpr std::array pngs{
    "hud/hud.png",
    "map/zhucheng.png",
    "map/swim/swim1/swim1.png",
    "map/swim/swim2.png",
    "map/house/house1/house1.png",
    "map/house/house2.png",
    "map/pk/pk1/pk1.png",
    "map/pk/pk2.png",
    "map/bravetower/bravetower1/bravetower1.png",
    "map/bravetower/bravetower2.png",
    "map/onepiece/onepiece1/onepiece1.png",
    "map/onepiece/onepiece2.png",
    "map/arena/arena1/arena1.png",
    "map/arena/arena2.png",
};
}  // namespace PreLoadConfig

int percentOf(int count) {
    constexpr int TOTAL = PreLoadConfig::pngs.size();
    return std::min(count * ProgressPanel::FULL / TOTAL, ProgressPanel::FULL);
}

}  // namespace

void PreLoadManager::start() {
    destory();
    // The dialog stays until the town replaces its scene.
    const auto panel = engine::create<ProgressPanel>();
    _dialog = modal::create(panel);
    loadPictures(*panel);
    // Held, so that a reply that never comes gives the connection up instead of waiting for ever.
    task::TaskManager::getInstance().initUserTask(orElse(
        guarded(modal::holdBusy(), [this] { checkNewbieTask(); }), guarded([this] { destory(); })));
}

void PreLoadManager::destory() {
    renewGuard();
    _dialog.close();
    _joinCount = BRANCHES;
}

void PreLoadManager::loadPictures(ProgressPanel& panel) {
    _pictureCount = 1;  // The bar runs one picture ahead.
    const auto onLoaded = [this, &panel](std::string_view /*path*/, bool done) {
        if (!done) return panel.setProgress(percentOf(++_pictureCount));
        MusicManager::getInstance().preloadBattleMusic();
        MusicManager::getInstance().playBackgroundMusic();
        join();
    };
    resource::manager::loadImageAsync(PreLoadConfig::pngs, panel.guarded(onLoaded));
}

void PreLoadManager::checkNewbieTask() {
    if (task::TaskManager::getInstance().isUserTaskFinish(NEWBIE_TASK)) return join();
    uihelper::createMessageBox(fmt::format("小洛珀，请先到网页{}，完成新手任务再来吧！",
                                           engine::Context::get<app::Settings>().webGameUrl),
                               {.ok = [] { engine::Device::getInstance().exit(); }});
}

void PreLoadManager::join() {
    if (--_joinCount > 0) return;
    GameController::getInstance().start();
    resource::manager::removeTextureAndSpriteFrames({"preload/preload.png"});
}
