// Changes one fighter's HP, power and buffs, together with their numbers and displays.
#pragma once

#include <span>

#include "features/battle/entity/BattleFighter.h"

namespace battle {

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
};

}  // namespace battle
