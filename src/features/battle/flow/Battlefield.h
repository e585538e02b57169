// All that the flow of a battle asks of those who fight it.
#pragma once

#include <memory>
#include <string>

#include "features/battle/record/BattleFlow.h"
#include "foundation/common/Callback.h"

namespace battle {

using RoundPtr = std::shared_ptr<const RoundResult>;

class Battlefield {
public:
    /// Calls `onEnd` once, perhaps before it returns, and also for a round that cannot be played.
    virtual void playRound(const RoundPtr& round, const Callback<>& onEnd) = 0;
    /// False when there is no such player. Otherwise `onEnd` comes once, on a later frame.
    virtual bool shiftPlayer(const ShiftAction& move, const Callback<>& onEnd) = 0;
    /// Harmless for a player who is not there.
    virtual void deletePlayer(const std::string& name) = 0;

protected:
    ~Battlefield() = default;
};

}  // namespace battle
