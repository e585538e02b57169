// Teams of pets that nobody owns.
#pragma once

#include "standin/battle/RecordGenerator.h"
#include "standin/features/pet/Pet.h"

namespace standin {

Combatant combatantOf(const Pet& pet, int position);

/// Adds the pet, and its combat power.
void enlist(LineUp& team, const Pet& pet, int position);

struct SeededDuel {
    /// The left player.
    std::string user;
    unsigned seed = 1;
    BattleOutcome outcome = BattleOutcome::FAIR;
    /// On each side; with 0, the seed chooses.
    int pets = 0;
};

/// A duel between two teams that the seed draws from the whole roster.
Value seededRecord(World& world, const SeededDuel& duel);

}  // namespace standin
