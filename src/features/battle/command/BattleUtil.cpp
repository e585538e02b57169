/*
 * Applies recorded changes to one fighter and shows them as it goes. HP, power and sums all go
 * through add, which stops at the limits of Amount, and buff displays are joined into one
 * completion.
 */
#include "features/battle/command/BattleUtil.h"

#include <limits>
#include <numeric>

#include "features/battle/command/SemaphoreHelper.h"

namespace battle {
namespace {

Amount add(Amount value, Amount change) {
    using Limits = std::numeric_limits<Amount>;
    // Makes room before adding, so nothing overflows: with a maximum of 100, 95 plus 10 is min(95,
    // 90) + 10 = 100.
    if (change > 0) return std::min(value, Limits::max() - change) + change;
    return std::max(value, Limits::min() - change) + change;
}

}  // namespace

void BattleUtil::handleHpChangesSingle(std::span<const BufferNumResult> changes,
                                       BattleFighter& fighter) {
    for (const auto& [change, buffId] : changes) {
        fighter.setCurHp(add(fighter.curHp(), change));
        fighter.avatar().showBubble(change, 1, false, buffId);
        // Checked after each change, so a later gain in the same list does not prevent the fade.
        if (fighter.curHp() <= 0) fighter.fadeOut();
    }
}

void BattleUtil::handlePowerChangesSingle(std::span<const BufferNumResult> changes,
                                          BattleFighter& fighter) {
    for (const auto& [change, buffId] : changes) {
        fighter.avatar().showPowerBubble(change, buffId);
        fighter.setCurPower(add(fighter.curPower(), change));
    }
}

void BattleUtil::handleBuffChangesSingle(const IdList& added, const IdList& removed,
                                         BattleFighter& fighter, const Callback<>& onShown) {
    for (const int buffId : removed) fighter.removeBuff(buffId);
    // Counts only additions; with none, `onShown` is called here, after the removals.
    const SemaphoreHelper shown(added.size(), onShown);
    for (const int buffId : added) fighter.addBuff(buffId, shown);
}

Amount BattleUtil::sum(Amount start, std::span<const Amount> changes) {
    // Clamps at each addition, so order matters: with a maximum of 100, 95 + 10 - 10 gives 90.
    return std::accumulate(changes.begin(), changes.end(), start, add);
}

}  // namespace battle
