// Sets a challenger's team beside the player's own, with the ways to change it before the battle.
#pragma once

#include <memory>

#include "engine/Subscription.h"
#include "features/arena/ArenaInfo.h"
#include "foundation/dialog/Panel.h"

namespace arena {

class ArenaMainPanel;

class ArenaChallengerDetailPanel : public Panel {
public:
    ArenaChallengerDetailPanel(Challenger challenger, std::shared_ptr<ArenaMainPanel> mainPanel)
        : _challenger(std::move(challenger)), _mainPanel(std::move(mainPanel)) {}

private:
    /// Only one request for the own team may be under way, since a second would take its reply.
    enum class Refresh { IDLE, ASKED, OUTDATED };

    void init() override;
    void installButtons();
    void loadBothSides();
    /// `hold` is the count of the indicator that lasts until the reply.
    void refreshOwnSide(engine::Subscription hold);
    void challenge();

    Challenger _challenger;
    std::shared_ptr<ArenaMainPanel> _mainPanel;
    engine::Node* _root = nullptr;
    Refresh _refresh = Refresh::IDLE;
};

}  // namespace arena
