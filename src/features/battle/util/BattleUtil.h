// Changes one fighter's HP, power and buffs, together with their numbers and displays, and weighs
// fighters' race types: which one dominates a fighter, and how hard it hits another's.
#pragma once

#include <span>

#include "features/battle/entity/BattleFighter.h"

namespace battle {

struct BattleConfig;

struct BattleUtil {
    // Nothing waits for a floating number, so these two are done when they return.
    static void handleHpChangesSingle(std::span<const BufferNumResult> changes,
                                      BattleFighter& fighter);
    static void handlePowerChangesSingle(std::span<const BufferNumResult> changes,
                                         BattleFighter& fighter);

    /// Removes before it adds. `onShown` comes when every new buff shows.
    static void handleBuffChangesSingle(const IdList& added, const IdList& removed,
                                        BattleFighter& fighter, const Callback<>& onShown);

    /// Stops at the limits of an Amount, whatever a record asks.
    static Amount sum(Amount start, std::span<const Amount> changes);

    /// Of an attack by the source's dominant race type on the target's.
    static double getRestraintCoefficient(const BattleFighter& source, const BattleFighter& target,
                                          const BattleConfig& config);

    /// The position of the first equal element, counted from 1; -1 when there is none.
    static int indexOf(int value, std::span<const int> list);

    /// The first of the values that stands among the candidates; 0 when none does.
    static int checkTableMatch(std::span<const int> values, std::span<const int> candidates);

    /// The first known type of the highest priority; 0 when there is none.
    static int getOneRaceTypeByPriority(std::span<const int> raceTypeIds,
                                        const BattleConfig& config);
};

}  // namespace battle
