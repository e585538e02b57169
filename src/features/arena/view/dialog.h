// The arena's flow: from the first join and the choice of a sub-zone to the main panel, and from a
// challenge through its battle to the win or lose card.
#pragma once

#include <optional>

namespace arena {
class ArenaMainPanel;
}

namespace arena::dialog {

/// Does nothing while an opening that is less than three seconds old is still under way.
void show();

/// After a success the panel is refreshed, if it is still open.
void challengePosition(int rank, ArenaMainPanel& mainPanel);

/// Tells the player why the server refused.
void showRefusal(std::optional<int> result);

void removeTextureCache();

}  // namespace arena::dialog
