// The login screen: the two fields, the saved accounts, and the way through a login to the preload.
#pragma once

#include "engine/Director.h"

namespace login::scene {

/// The caller makes it the running scene.
engine::ScenePtr create();

}  // namespace login::scene
