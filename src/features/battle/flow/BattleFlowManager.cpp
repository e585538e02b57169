#include "features/battle/flow/BattleFlowManager.h"

namespace battle {

void BattleFlowManager::startBattleFlow() {
    _onLineEnd = _sync.addEventListener(SyncInterrupt::ONE_BATTLELINE_END, [this] { feedLines(); });
    feedLines();
}

void BattleFlowManager::dispose() {
    _onLineEnd.reset();
    _sync.dispose();
    _report = nullptr;
}

void BattleFlowManager::feedLines() {
    auto& units = _flow.battleUnits;
    while (!units.empty() && _sync.insertBattleUnit(units.front())) units.pop_front();

    // Only a busy line can hold a unit back, so without one nothing is left.
    if (_sync.getOnBattleLineNum() > 0) return _sync.run();
    std::exchange(_report, nullptr)(Outcome::REACH_THE_END);
}

}  // namespace battle
