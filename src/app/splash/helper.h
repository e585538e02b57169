// The opening video, which only Android and the iPhone play.
#pragma once

#include "foundation/common/Callback.h"

namespace splash::helper {

/// Calls `done` once: when the video ends for whatever reason, or at once where none is played.
void playSplashVideo(Callback<> done = nullptr);

}  // namespace splash::helper
