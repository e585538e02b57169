/*
 * Plays units on the battle lines in ticks. insertBattleUnit() fills free lines, and tick() takes
 * one round off each busy one. When the last of those rounds is done, onRoundDone() either runs
 * the next tick or dispatches ONE_BATTLELINE_END, so that the listener can insert more units and
 * call run(). No tick starts while _moveCount is above 0.
 */
#include "features/battle/flow/BattleSyncManager.h"

#include <algorithm>
#include <vector>

namespace battle {

BattleSyncManager::LineSet BattleSyncManager::busyLines() const {
    LineSet busy;
    for (std::size_t i = 0; i < _lines.size(); ++i) busy[i] = !_lines[i].roundResults.empty();
    return busy;
}

bool BattleSyncManager::hasNewBattleLineEnd() {
    return std::exchange(_lineState, busyLines()) != busyLines();
}

bool BattleSyncManager::isPlayerInBattle(std::string_view name) const {
    return std::ranges::any_of(_lines, [&](const BattleUnit& unit) {
        return !unit.roundResults.empty() && (unit.aPlayerName == name || unit.bPlayerName == name);
    });
}

bool BattleSyncManager::insertBattleUnit(BattleUnit& unit) {
    const auto line = static_cast<std::size_t>(unit.battleLineIndex);
    if (busyLines()[line] || !handleDeleteAction(unit.shiftResult.deleteActions)) return false;
    handleShiftActions(unit.shiftResult.shiftActions);
    if (unit.isReallyFight) _lineState.set(line);
    _lines[line] = std::move(unit);
    return true;
}

bool BattleSyncManager::handleDeleteAction(std::span<const DeleteAction> removals) {
    for (const DeleteAction& removal : removals) {
        // Earlier removals in the list are already done and will be repeated when the unit is
        // offered again, which deletePlayer() tolerates.
        if (isPlayerInBattle(removal.playerName)) return false;
        _field.deletePlayer(removal.playerName);
    }
    return true;
}

void BattleSyncManager::handleShiftActions(std::span<const ShiftAction> moves) {
    for (const ShiftAction& move : moves) {
        if (_field.shiftPlayer(move, guarded([this] { onPlayerShiftComplete(); }))) ++_moveCount;
    }
}

void BattleSyncManager::onPlayerShiftComplete() {
    if (--_moveCount == 0) run();
}

// Rounds may end as they start, so a long record would overflow the stack if ticks called ticks.
void BattleSyncManager::run() {
    // A call from inside tick() only sets this flag, and the loop of the outer call picks it up.
    // While moves are under way the loop drops the request, and the last move makes a new one.
    _tickPending = true;
    if (std::exchange(_ticking, true)) return;
    while (std::exchange(_tickPending, false) && _moveCount == 0) tick();
    _ticking = false;
}

void BattleSyncManager::tick() {
    std::vector<RoundPtr> rounds;
    for (BattleUnit& unit : _lines) {
        if (unit.roundResults.empty()) continue;
        rounds.push_back(std::make_shared<RoundResult>(std::move(unit.roundResults.front())));
        unit.roundResults.pop_front();
    }
    // Counted before any is played, since a round may end inside playRound(). Counted one by one,
    // three such rounds would bring the count to 0 after the first.
    _roundCount += rounds.size();
    for (const RoundPtr& round : rounds) handleRoundResult(round);
}

void BattleSyncManager::handleRoundResult(const RoundPtr& round) {
    if (round->isOverRoundLimit) {
        dispatchEvent(SyncInterrupt(SyncInterrupt::OVER_ROUND_LIMIT_WARNING));
    }
    _field.playRound(round, guarded([this] { onRoundDone(); }));
}

void BattleSyncManager::onRoundDone() {
    if (--_roundCount > 0) return;
    // The second test matters for a unit that is no real fight and has one round: its line was
    // never remembered, so nothing seems changed, yet more units must be fed.
    if (hasNewBattleLineEnd() || busyLines().none()) {
        dispatchEvent(SyncInterrupt(SyncInterrupt::ONE_BATTLELINE_END));
    } else {
        run();
    }
}

}  // namespace battle
