/*
 * Makes scenes by name from a table and hands them to the engine's Director to run.
 * startBaseScene() remembers the main scene through a weak pointer, so getNewScene() can give the
 * same one again while something else keeps it alive. The getters start from whichever scene is
 * running and give null when it is not an AbstractScene.
 */
#include "shell/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"

using engine::Director;

namespace {

struct SceneRow {
    SceneManager::ScenePtr (*create)(std::string_view name);
    std::string_view name;
};

template <class Scene>
SceneManager::ScenePtr createScene(std::string_view name) {
    return engine::create<Scene>(name);
}

constexpr SceneRow SceneConfig[] = {{createScene<BaseScene>, SceneManager::baseScene}};

void addCloseButton(AbstractScene& scene) {
    auto& button = scene.add<engine::Button>(engine::Button::Looks{
        "uihelper/btn_close_01.png", "uihelper/btn_close_02.png", "uihelper/btn_close_01.png"});
    // With the corner at {1280, 720} the button lands at {1240, 670}.
    button.setPosition(CoordinateController::getInstance().getRightTop() - engine::Vec2(40, 50));
    // The handler holds a plain reference, so it must not run after the scene is gone.
    uihelper::addNodeClickEventListener(button, [&scene] { scene.destory(); });
}

bool isRunning(std::string_view name) {
    const auto* running = SceneManager::getCurrentScene();
    return running && running->getName() == name;
}

AbstractLayer* currentLayer(AbstractLayer* (AbstractScene::*getter)() const) {
    const auto* scene = SceneManager::getCurrentScene();
    // Calling through the member pointer still dispatches virtually, so a subclass's own getter
    // runs.
    return scene ? (scene->*getter)() : nullptr;
}

}  // namespace

SceneManager::ScenePtr SceneManager::startBaseScene() {
    ScenePtr scene = getNewScene(baseScene);
    _baseScene = scene;
    Director::getInstance().replaceScene(scene);
    return scene;
}

SceneManager::ScenePtr SceneManager::getNewScene(std::string_view name) const {
    if (name == baseScene && !_baseScene.expired()) return _baseScene.lock();
    const auto* row = std::ranges::find(SceneConfig, name, &SceneRow::name);
    if (row == std::end(SceneConfig)) {
        throw std::logic_error(fmt::format("scene init error:{}", name));
    }
    return row->create(name);
}

SceneManager::ScenePtr SceneManager::pushScene(std::string_view name, bool withCloseButton) const {
    if (name == baseScene || isRunning(name)) return nullptr;
    // An unknown name throws here, before the Director's stack is touched.
    ScenePtr scene = getNewScene(name);
    if (withCloseButton) addCloseButton(*scene);
    Director::getInstance().pushScene(scene);
    return scene;
}

void SceneManager::popScene() const {
    // A running scene that is not an AbstractScene does not count as the base scene, so it can be
    // popped.
    if (isRunning(baseScene))
        util::log::warn("can't pop base scene!");
    else
        Director::getInstance().popScene();
}

AbstractScene* SceneManager::getCurrentScene() {
    return dynamic_cast<AbstractScene*>(Director::getInstance().getRunningScene());
}

AbstractLayer* SceneManager::getCurrentActivityLayer() {
    return currentLayer(&AbstractScene::getActivityLayer);
}

AbstractLayer* SceneManager::getCurrentControllerLayer() {
    return currentLayer(&AbstractScene::getControllerLayer);
}

AbstractLayer* SceneManager::getCurrentTopLayer() {
    return currentLayer(&AbstractScene::getTopLayer);
}
