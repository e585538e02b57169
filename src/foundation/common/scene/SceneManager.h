// A stack of named scenes, each built with a base and a top layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/Director.h"

namespace common::scene {

namespace LayerConfig {
constexpr std::string_view BASE_SCENE = "baseScene";
constexpr std::string_view BATTLE_SCENE = "battleScene";
constexpr std::string_view ACTIVITY_SCENE = "activityScene";
}  // namespace LayerConfig

struct SceneInfo {
    static SceneInfo create(std::string_view sceneName);

    engine::ScenePtr scene;
    std::string sceneName;
    std::vector<engine::NodePtr> layers;
};

class SceneManager : public engine::Singleton<SceneManager> {
public:
    void replaceScene(std::string_view name) {
        replaceSceneWithTransition(SceneInfo::create(name));
    }
    void pushScene(std::string_view name) { pushSceneWithTransition(SceneInfo::create(name)); }
    void replaceSceneWithTransition(SceneInfo info);
    void pushSceneWithTransition(SceneInfo info);
    void popScene();

    /// Of the top scene; null without one.
    engine::Node* getLayerByName(std::string_view name) const;
    engine::Node* getBaseLayer() const { return getLayerByName("base"); }
    engine::Node* getTopLayer() const { return getLayerByName("top"); }

private:
    bool isRepeat(const SceneInfo& info) const;

    std::vector<SceneInfo> _stackScenes;
};

}  // namespace common::scene
