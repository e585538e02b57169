/*
 * Carries recorded changes over to a fighter's state and display, and answers small lookups on ids
 * and race types. HP, power and sum() share one saturating addition. The restraint coefficient
 * rests on getOneRaceTypeByPriority, which reduces each fighter's types to one id first.
 */
#include "features/battle/util/BattleUtil.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "features/battle/command/SemaphoreHelper.h"
#include "features/battle/config/BattleConfig.h"

namespace battle {
namespace {

// Clamps the value before adding, so the addition itself can't overflow: with a change of 5, any
// value above max - 5 is first lowered to max - 5 and the result is max.
Amount add(Amount value, Amount change) {
    using Limits = std::numeric_limits<Amount>;
    if (change > 0) return std::min(value, Limits::max() - change) + change;
    return std::max(value, Limits::min() - change) + change;
}

}  // namespace

void BattleUtil::handleHpChangesSingle(std::span<const BufferNumResult> changes,
                                       BattleFighter& fighter) {
    for (const auto& [change, buffId] : changes) {
        fighter.setCurHp(add(fighter.curHp(), change));
        // The bubble shows the change as recorded, even where the sum was clamped.
        fighter.avatar().showBubble(change, 1, false, buffId);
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
    // Removing first lets a buff that stands in both lists be added anew. Removals don't count
    // towards onShown.
    for (const int buffId : removed) fighter.removeBuff(buffId);
    const SemaphoreHelper shown(added.size(), onShown);
    for (const int buffId : added) fighter.addBuff(buffId, shown);
}

Amount BattleUtil::sum(Amount start, std::span<const Amount> changes) {
    // Clamps at every step, so order matters: from max - 2, the changes 5 and -3 give max and then
    // max - 3.
    return std::accumulate(changes.begin(), changes.end(), start, add);
}

double BattleUtil::getRestraintCoefficient(const BattleFighter& source, const BattleFighter& target,
                                           const BattleConfig& config) {
    const RaceTypeDefine* sourceType =
        config.getRaceTypeDefineById(getOneRaceTypeByPriority(source.info().raceTypeIds(), config));
    // A source without a known type is neutral; a target without one is looked up as id 0.
    if (!sourceType) return 1;
    return sourceType->getRestraintCoefficientById(
        getOneRaceTypeByPriority(target.info().raceTypeIds(), config));
}

int BattleUtil::indexOf(int value, std::span<const int> list) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin()) + 1;
}

int BattleUtil::checkTableMatch(std::span<const int> values, std::span<const int> candidates) {
    // The order of the values decides, not that of the candidates: 4, 9, 5 against 5, 9 gives 9.
    const auto found =
        std::ranges::find_if(values, [&](int value) { return indexOf(value, candidates) > 0; });
    return found == values.end() ? 0 : *found;
}

int BattleUtil::getOneRaceTypeByPriority(std::span<const int> raceTypeIds,
                                         const BattleConfig& config) {
    const RaceTypeDefine* best = nullptr;
    for (const int id : raceTypeIds) {
        const RaceTypeDefine* type = config.getRaceTypeDefineById(id);
        // The strict comparison keeps the earlier type on a tie: priorities 1, 3, 3 pick the
        // second. Ids unknown to the config are skipped.
        if (type && (!best || type->priority > best->priority)) best = type;
    }
    return best ? best->id : 0;
}

}  // namespace battle
