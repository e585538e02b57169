/*
 * Sorts the registered fighters by height and numbers their avatars in that order.
 */
#include "features/battle/entity/BattleDepthManager.h"

#include <algorithm>

#include "features/battle/entity/BattleFighter.h"
#include "foundation/util/log.h"

namespace battle {

void BattleDepthManager::sortNow() {
    if (_fighters.size() < 2) return;
    // Heights 300, 200 and 100 get orders 1, 2 and 3; equal heights keep their former order.
    std::ranges::stable_sort(_fighters, std::greater(), &BattleFighter::y);
    util::log::info(fmt::format("a:{}  b:{}", _fighters[0]->y(), _fighters[1]->y()));
    int order = 0;
    for (const BattleFighter* fighter : _fighters) fighter->avatar().setLocalZOrder(++order);
}

}  // namespace battle
