/*
 * Keeps _stackScenes in step with the scene stack of the Director: each accepted change is made in
 * both. A change that would break the rules for repeats or for replacing is logged and dropped,
 * and the layer look-up reads the top entry.
 */
#include "foundation/common/scene/SceneManager.h"

#include "foundation/util/log.h"

namespace common::scene {

using engine::Director;

SceneInfo SceneInfo::create(std::string_view sceneName) {
    SceneInfo info{engine::create<engine::Scene>(), std::string(sceneName)};
    // The names are the ones getBaseLayer and getTopLayer look for, and the higher order puts
    // "top" above "base".
    for (const auto& [name, zOrder] : {std::pair{"base", 1}, std::pair{"top", 2}}) {
        const auto& layer = info.layers.emplace_back(engine::create<engine::Layer>());
        info.scene->addChild(layer, zOrder).setName(name);
    }
    return info;
}

// Compares with the top scene only, so a name further down may be pushed again. Activity scenes
// may follow one another.
bool SceneManager::isRepeat(const SceneInfo& info) const {
    return !_stackScenes.empty() && _stackScenes.back().sceneName == info.sceneName &&
           info.sceneName != LayerConfig::ACTIVITY_SCENE;
}

void SceneManager::replaceSceneWithTransition(SceneInfo info) {
    // Replacing is for a stack of at most one scene; pushed scenes have to be popped first.
    if (_stackScenes.size() > 1) return util::log::error("stackScenes has more scenes!");
    if (isRepeat(info)) return util::log::error("replaceScene error");
    // Comes before the move below, which empties info.
    Director::getInstance().replaceScene(info.scene);
    _stackScenes = {std::move(info)};
}

void SceneManager::pushSceneWithTransition(SceneInfo info) {
    if (isRepeat(info)) return util::log::error("pushScene error");
    Director::getInstance().pushScene(info.scene);
    _stackScenes.push_back(std::move(info));
}

void SceneManager::popScene() {
    if (_stackScenes.empty()) return;
    Director::getInstance().popScene();
    _stackScenes.pop_back();
}

engine::Node* SceneManager::getLayerByName(std::string_view name) const {
    return _stackScenes.empty() ? nullptr : _stackScenes.back().scene->getChildByName(name);
}

}  // namespace common::scene
