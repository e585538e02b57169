/*
 * Gives a battle its own scene and stack of layers, and takes them down again. The layer accessors
 * need addToBaseLayer to have run, and stop being usable after clear.
 */
#include "features/battle/entity/BattleContainer.h"

#include <utility>

#include "engine/Director.h"

namespace battle {

using engine::Director;

void BattleContainer::addToBaseLayer() {
    _root = engine::create<engine::Layer>();
    _root->setName("battle");
    // These names must match the ones that the accessors look up.
    for (const char* name :
         {"backgroundLayer", "fullScreenBuffLayerBelow", "movieLayerBelow", "fighterLayer",
          "uiLayer", "movieLayerAbove", "fullScreenBuffLayerAbove"}) {
        _root->add<engine::Layer>().setName(name);
    }
    Director::getInstance().pushScene(engine::create<engine::Scene>());
    _pushed = true;
    // The dialog waits for the scene change; if clear comes first, the released guard drops it.
    Director::getInstance().afterSceneChange(guarded([this] { _dialog = modal::create(_root); }));
}

void BattleContainer::removeFromStage(const Callback<>& onBack) {
    // A dispose step that failed half-way runs again, and must not take the caller's scene too.
    if (std::exchange(_pushed, false)) Director::getInstance().popScene();
    _dialog.close();
    Director::getInstance().afterSceneChange(guarded(onBack));
}

void BattleContainer::clear() {
    releaseGuard();
    _dialog.close();
    _root.reset();
}

}  // namespace battle
