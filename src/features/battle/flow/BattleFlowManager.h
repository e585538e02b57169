// Feeds a record's units into the battle lines, strictly in order, and reports the end of the flow.
#pragma once

#include "features/battle/flow/BattleSyncManager.h"

namespace battle {

/// Must outlive its report, which may come from deep inside a round's completion.
class BattleFlowManager {
public:
    enum class Outcome { REACH_THE_END = 1, SKIP_TO_THE_END = 2 };

    /// Uses `flow` up.
    BattleFlowManager(BattleFlow& flow, Battlefield& field, Callback<Outcome> report)
        : _flow(flow), _sync(field), _report(std::move(report)) {}

    /// A flow without rounds ends before this returns.
    void startBattleFlow();
    void dispose();

private:
    void feedLines();

    BattleFlow& _flow;
    BattleSyncManager _sync;
    Callback<Outcome> _report;
    engine::Subscription _onLineEnd;
};

}  // namespace battle
