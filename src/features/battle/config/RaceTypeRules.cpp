/*
 * Reduces each fighter's list of race types to one dominant type and reads the coefficient between
 * the two. Ids that the configuration lacks are passed over.
 */
#include "features/battle/config/RaceTypeRules.h"

#include <algorithm>

#include "features/battle/config/BattleConfig.h"

namespace battle {

int indexOf(int value, std::span<const int> list) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin()) + 1;
}

int checkTableMatch(std::span<const int> values, std::span<const int> candidates) {
    // The order of the values decides, not that of the candidates: {5, 3} against {3, 5} gives 5.
    const auto found =
        std::ranges::find_if(values, [&](int value) { return indexOf(value, candidates) > 0; });
    return found == values.end() ? 0 : *found;
}

int getOneRaceTypeByPriority(std::span<const int> raceTypeIds) {
    const RaceTypeDefine* best = nullptr;
    for (const int id : raceTypeIds) {
        const RaceTypeDefine* type = BattleConfig::getRaceTypeDefineById(id);
        // The strict comparison keeps the earlier of two equals: priorities 1, 2, 2 pick the
        // second type.
        if (type && (!best || type->priority > best->priority)) best = type;
    }
    return best ? best->id : 0;
}

double getRestraintCoefficient(std::span<const int> sourceRaceTypeIds,
                               std::span<const int> targetRaceTypeIds) {
    const RaceTypeDefine* source =
        BattleConfig::getRaceTypeDefineById(getOneRaceTypeByPriority(sourceRaceTypeIds));
    if (!source) return 1;
    // A target without a known type is looked up as id 0.
    return source->getRestraintCoefficientById(getOneRaceTypeByPriority(targetRaceTypeIds));
}

}  // namespace battle
