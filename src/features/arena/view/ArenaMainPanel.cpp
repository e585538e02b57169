/*
 * Fills the arena's main screen from an ArenaInfo and keeps it current. open() gives an empty
 * panel, which the caller fills with updateUiInfo(); later, refresh() fetches a new info and takes
 * the same path. Each update replaces the challengers and restarts the countdown, so it may be
 * repeated at will. A tap on a challenger leads to the detail panel, or straight to the challenge
 * when the place is vacant.
 */
#include "features/arena/view/ArenaMainPanel.h"

#include "connection/session.h"
#include "connection/time/antiaddiction.h"
#include "features/arena/helper/data.h"
#include "features/arena/view/ArenaChallengerDetailPanel.h"
#include "features/arena/view/ArenaChallengerPanel.h"
#include "features/arena/view/dialog.h"
#include "features/arena/view/standing.h"
#include "features/tactic/helper/data.h"
#include "foundation/CoordinateController.h"
#include "foundation/dialog/modal.h"
#include "foundation/util/string.h"
#include "foundation/util/timer.h"

namespace arena {

ArenaMainPanel& ArenaMainPanel::open() {
    const auto panel = engine::create<ArenaMainPanel>();
    modal::create(panel, {.showCloseButton = true});
    // The caller gets a plain reference, which does not keep the panel alive. It is meant for use
    // at once, as route() does.
    return *panel;
}

void ArenaMainPanel::init() {
    _root = &loadLayout("arena/MainLayer.csb");
    _standing = &_root->child("Node_1");

    // The block keeps to the left edge of what the screen shows.
    const float visibleWidth = CoordinateController::getInstance().getScreenSize().width;
    // Half of the width that the screen cuts off is hidden on the left. With content 1200 wide and
    // 1000 visible, the block moves 100 to the right.
    _standing->setPositionX(_standing->getPosition().x +
                            (getContentSize().width - visibleWidth) / 2);

    keep(tactic::helper::data::addFormationChangeListener([this] { refresh(); }));
}

void ArenaMainPanel::dispose(bool /*closedByButton*/) {
    _countdown.reset();
    dialog::removeTextureCache();
}

void ArenaMainPanel::refresh() {
    helper::data::getGlobalArenaInfos(guarded([this](const ArenaInfo& info) {
        // An info that demands a choice of sub-zone carries no standing, so showing it would
        // overwrite good values with zeros.
        if (info.result == helper::data::Result::SUCCESS && !info.mustChoose) updateUiInfo(info);
    }));
}

void ArenaMainPanel::updateUiInfo(const ArenaInfo& info) {
    showStanding(info);
    showChallengers(info.challengers);
    startCountdown(info.countdownEnd);
}

void ArenaMainPanel::showStanding(const ArenaInfo& info) {
    const Standing& standing = info.standing;
    setText("Text_1", session().nickName);
    setText("Text_9", info.power);
    setText("Text_7", std::to_string(standing.honour));
    setText("Text_6", std::to_string(standing.winStreak));
    setText("Text_8_0_0_0", std::to_string(info.challengesLeft));
    showRankAndBadge(standing, _standing->child<engine::Label>("Text_3"),
                     _standing->child<engine::Sprite>("xiaobintan_5"));
    // Visible at rank 1. A player without a rank does not see it, which is why the value is tested
    // before it is compared.
    _root->child("Text_10").setVisible(standing.rank && *standing.rank <= 1);
}

void ArenaMainPanel::showChallengers(const std::vector<Challenger>& challengers) {
    // The list is emptied before the nodes go, so that it does not keep pointers to removed
    // panels.
    for (ArenaChallengerPanel* panel : std::exchange(_challengers, {})) panel->removeFromParent();

    // Bounded by both sides: seven challengers fill the five places, and three leave two places
    // empty. As the list is sorted, the best ranks get the first places.
    const std::size_t count = std::min(challengers.size(), ChallengerPosiontion.size());
    for (std::size_t i = 0; i < count; ++i) {
        _challengers.push_back(&_root->add<ArenaChallengerPanel>(
            ChallengerPosiontion[i], challengers[i],
            [this](const Challenger& challenger) { onChallengerTapped(challenger); }));
    }
}

void ArenaMainPanel::onChallengerTapped(const Challenger& challenger) {
    if (challenger.isDummy()) return dialog::challengePosition(challenger.rank, *this);
    // The detail panel shares ownership of this one, since it needs it for the challenge later on.
    modal::create(engine::create<ArenaChallengerDetailPanel>(challenger, share(this)),
                  {.showCloseButton = true});
}

void ArenaMainPanel::startCountdown(std::int64_t endMillis) {
    // The old timer must stop first, or two of them would count `_timeLeft` down together after a
    // refresh.
    _countdown.reset();
    const std::int64_t now = antiaddiction::getCurrentTime();
    if (endMillis <= now) return;
    // Rounded down to whole seconds: 90,500 ms left show as 90 s.
    _timeLeft =
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(endMillis - now));
    // With less than a second left the first tick would go from 0 to -1, and the test for 0 in the
    // timer would not stop it.
    if (_timeLeft == 0s) return;

    showTimeLeft();
    _countdown = util::timer::every(1s, [this] {
        --_timeLeft;
        showTimeLeft();
        if (_timeLeft == 0s) _countdown.reset();
    });
}

void ArenaMainPanel::showTimeLeft() {
    setText("Text_8_0_1", util::string::minutesAndSeconds(_timeLeft.count()));
}

void ArenaMainPanel::setText(std::string_view name, const std::string& text) {
    _standing->child<engine::Label>(name).setString(text);
}

}  // namespace arena
