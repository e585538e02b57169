#include "features/battle/entity/BattleContainer.h"

#include "engine/Director.h"

namespace battle {

using engine::Director;

void BattleContainer::addToBaseLayer() {
    _root = engine::create<engine::Layer>();
    _root->setName("battle");
    for (const char* name :
         {"backgroundLayer", "fullScreenBuffLayerBelow", "movieLayerBelow", "fighterLayer",
          "uiLayer", "movieLayerAbove", "fullScreenBuffLayerAbove"}) {
        _root->add<engine::Layer>().setName(name);
    }
    Director::getInstance().pushScene(engine::create<engine::Scene>());
    Director::getInstance().afterSceneChange(guarded([this] { _dialog = modal::create(_root); }));
}

void BattleContainer::removeFromStage(const Callback<>& onBack) {
    if (_root) Director::getInstance().popScene();
    _dialog.close();
    Director::getInstance().afterSceneChange(guarded(onBack));
}

void BattleContainer::clear() {
    releaseGuard();
    _dialog.close();
    _root.reset();
}

}  // namespace battle
