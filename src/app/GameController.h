// Builds the main scene and its activities after a login, and tears them down at a kick-out.
#pragma once

#include "engine/Context.h"

class SceneManager;

class GameController : public engine::Singleton<GameController> {
public:
    /// Replaces the running scene with a new town.
    void start();
    /// Harmless before `start`. The town stays on screen until another scene replaces it.
    void destory();

    /// Null before the first start.
    SceneManager* getSceneManager() const { return _sceneManager; }

private:
    void onInitScene();

    SceneManager* _sceneManager = nullptr;
};
