// The battle's scene and its stack of layers. Everything that a battle draws goes into one of them.
#pragma once

#include "engine/scene/Node.h"
#include "foundation/common/Callback.h"
#include "foundation/common/Guard.h"
#include "foundation/dialog/modal.h"

namespace battle {

class BattleContainer : private Guarded {
public:
    /// Builds the layers, which may be filled at once, and pushes the scene that will show them.
    void addToBaseLayer();
    /// Pops the scene, if it was pushed and is not popped yet. `onBack` comes once the caller's
    /// scene runs again, and never inside this call.
    void removeFromStage(const Callback<>& onBack);
    /// Takes the layers down and calls nothing more, but leaves the scene where it is.
    void clear();

    // From back to front.
    engine::Node& backgroundLayer() const { return _root->child("backgroundLayer"); }
    engine::Node& fullScreenBuffLayerBelow() const {
        return _root->child("fullScreenBuffLayerBelow");
    }
    engine::Node& movieLayerBelow() const { return _root->child("movieLayerBelow"); }
    engine::Node& fighterLayer() const { return _root->child("fighterLayer"); }
    engine::Node& uiLayer() const { return _root->child("uiLayer"); }
    engine::Node& movieLayerAbove() const { return _root->child("movieLayerAbove"); }
    engine::Node& fullScreenBuffLayerAbove() const {
        return _root->child("fullScreenBuffLayerAbove");
    }

private:
    engine::NodePtr _root;
    modal::Handle _dialog;
    bool _pushed = false;
};

}  // namespace battle
