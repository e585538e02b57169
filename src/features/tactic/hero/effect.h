// The conditions that the rows of the hero-skill table name.
#pragma once

#include "features/pet/Pet.h"
#include "features/tactic/hero/config/Effect.h"

namespace tactic::hero::effect {

/// Whether the row strengthens a pet of that race, in a formation of these carried pets. An unknown
/// precondition is no obstacle; an unknown condition never holds.
bool holds(const config::HeroSkillDefine& row, int raceId, const pet::PetList& members);

}  // namespace tactic::hero::effect
