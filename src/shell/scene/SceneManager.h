// Makes scenes by name and runs them. Battles push their scenes without it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Context.h"
#include "shell/scene/scenes.h"

class SceneManager : public engine::Singleton<SceneManager> {
public:
    using ScenePtr = std::shared_ptr<AbstractScene>;

    static constexpr std::string_view baseScene = "baseScene";

    /// Shows the main scene in place of the running one.
    ScenePtr startBaseScene();
    /// The main scene is made only once. Throws for an unknown name.
    ScenePtr getNewScene(std::string_view name) const;

    /// Does nothing, and gives null, for the main scene and for the running one.
    ScenePtr pushScene(std::string_view name, bool withCloseButton = false) const;
    void popScene() const;

    /// All null unless the running scene is one of ours.
    static AbstractScene* getCurrentScene();
    static AbstractLayer* getCurrentActivityLayer();
    static AbstractLayer* getCurrentControllerLayer();
    static AbstractLayer* getCurrentTopLayer();

    /// Forgets the main scene, without taking it off the screen.
    void destory() { _baseScene.reset(); }

private:
    /// The director owns it.
    std::weak_ptr<AbstractScene> _baseScene;
};
