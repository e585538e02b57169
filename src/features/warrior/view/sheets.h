// The pictures that the tower's screens share.
#pragma once

#include <array>

#include "foundation/resource/manager.h"

namespace warrior {

// Keeps one list of picture paths for both loading and removal, so whatever is added to SHEETS is
// also dropped by releaseSheets when a run ends.
constexpr auto GOT_IT_BUTTON = "warrior/btn_zhidaole_01.png";
constexpr auto GOT_IT_BUTTON_PRESSED = "warrior/btn_zhidaole_02.png";

constexpr std::array SHEETS{"warrior/Plist.png", "warrior/Plist2.png", "warrior/Plist1.png",
                            GOT_IT_BUTTON, GOT_IT_BUTTON_PRESSED};

inline void releaseSheets() {
    resource::manager::removeTextureAndSpriteFrames(SHEETS);
}

}  // namespace warrior
