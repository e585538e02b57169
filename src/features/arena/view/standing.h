// Shows a standing, on the main panel and on the cards that follow a battle.
#pragma once

#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "features/arena/ArenaInfo.h"
#include "features/arena/zones.h"

namespace arena {

/// The badge hides when the group has none.
inline void showRankAndBadge(const Standing& standing, engine::Label& rank, engine::Sprite& badge) {
    rank.setString(standing.rank ? std::to_string(*standing.rank) : "");

    const auto frame = getGourpResource(standing.zone, standing.group);
    badge.setVisible(frame.has_value());
    if (frame) badge.setImage(*frame);
}

}  // namespace arena
