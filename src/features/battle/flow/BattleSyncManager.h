// Keeps the battle lines in step: each tick plays one round of every busy line, side by side.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string_view>

#include "features/battle/flow/Battlefield.h"
#include "features/battle/record/BattleInfo.h"
#include "foundation/common/Guard.h"
#include "foundation/common/MyEventDispatcher.h"

namespace battle {

struct SyncInterrupt : MyEvent {
    using MyEvent::MyEvent;

    static constexpr EventName<> OVER_ROUND_LIMIT_WARNING{"over_round_limit"};
    /// Comes in place of the next tick, when the set of busy lines has changed or is empty.
    static constexpr EventName<> ONE_BATTLELINE_END{"one_battleline_end"};
};

/// A line is busy while its unit has rounds left.
class BattleSyncManager : public MyEventDispatcher, private Guarded {
public:
    explicit BattleSyncManager(Battlefield& field) : _field(field) {}

    std::size_t getOnBattleLineNum() const { return busyLines().count(); }
    bool isPlayerInBattle(std::string_view name) const;

    /// Applies the unit's removals and moves and takes it over, or else refuses it and leaves it
    /// as it was.
    bool insertBattleUnit(BattleUnit& unit);
    /// Starts a tick, unless moves are under way: then the last of them will.
    void run();
    /// Rounds and moves that end later are no longer heard.
    void dispose() { releaseGuard(); }

private:
    using LineSet = std::bitset<FormationConsts::MAX_ROW_COUNT>;

    LineSet busyLines() const;
    bool hasNewBattleLineEnd();
    bool handleDeleteAction(std::span<const DeleteAction> removals);
    void handleShiftActions(std::span<const ShiftAction> moves);
    void onPlayerShiftComplete();
    void tick();
    void handleRoundResult(const RoundPtr& round);
    void onRoundDone();

    Battlefield& _field;
    std::array<BattleUnit, FormationConsts::MAX_ROW_COUNT> _lines;
    /// The lines that were busy at the last look, and those given a real fight since.
    LineSet _lineState;
    std::size_t _roundCount = 0;
    int _moveCount = 0;
    bool _ticking = false;
    bool _tickPending = false;
};

}  // namespace battle
