// Picks one race type out of a fighter's list, and weighs one fighter's types against another's.
#pragma once

#include <span>

namespace battle {

/// The position of the first equal element, counted from 1; -1 when there is none.
int indexOf(int value, std::span<const int> list);

/// The first of the values that stands among the candidates; 0 when none does.
int checkTableMatch(std::span<const int> values, std::span<const int> candidates);

/// The first known type of the highest priority; 0 when there is none.
int getOneRaceTypeByPriority(std::span<const int> raceTypeIds);

/// Of an attack by the source's dominant race type on the target's.
double getRestraintCoefficient(std::span<const int> sourceRaceTypeIds,
                               std::span<const int> targetRaceTypeIds);

}  // namespace battle
