// The arena's main screen: the player's standing, the countdown, and up to five challengers.
#pragma once

#include <chrono>
#include <vector>

#include "features/arena/ArenaInfo.h"
#include "foundation/dialog/Panel.h"

namespace arena {

class ArenaChallengerPanel;

class ArenaMainPanel : public Panel {
public:
    /// Shows a new, empty one as a dialog.
    static ArenaMainPanel& open();

    void updateUiInfo(const ArenaInfo& info);
    /// Asks for the info anew. A refusal leaves the panel as it was.
    void refresh();

private:
    void init() override;
    void dispose(bool closedByButton) override;

    void showStanding(const ArenaInfo& info);
    void showChallengers(const std::vector<Challenger>& challengers);
    void onChallengerTapped(const Challenger& challenger);
    void startCountdown(std::int64_t endMillis);
    void showTimeLeft();
    void setText(std::string_view name, const std::string& text);

    engine::Node* _root = nullptr;
    engine::Node* _standing = nullptr;
    std::vector<ArenaChallengerPanel*> _challengers;
    std::chrono::seconds _timeLeft{};
    engine::Subscription _countdown;
};

}  // namespace arena
