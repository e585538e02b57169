// The card after an arena battle: won or lost, with the player's rank and badge.
#pragma once

#include "features/arena/ArenaInfo.h"
#include "foundation/dialog/Panel.h"

namespace arena {

class ResultCard : public Panel {
public:
    ResultCard(bool won, const Standing& standing) : _won(won), _standing(standing) {}

private:
    void init() override;

    bool _won;
    Standing _standing;
};

}  // namespace arena
