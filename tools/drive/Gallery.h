// The backdrop for pages that show pieces of the game without playing it.
#pragma once

#include "engine/scene/Node.h"
#include "tools/drive/Stage.h"

namespace drive {

/// A fresh engine that shows an empty meadow.
engine::Scene& openGallery(Stage& stage);

void showCentered(engine::Scene& scene, const engine::NodePtr& node);

}  // namespace drive
