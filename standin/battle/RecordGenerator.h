// Fights a duel out and writes its record: turns go by speed, damage follows from properties and
// race types, and a fighter at full power uses its unique skill.
#pragma once

#include "native/Value.h"
#include "standin/battle/BattleRules.h"
#include "standin/battle/LineUp.h"

namespace standin {

enum class BattleOutcome { FAIR, LEFT_WINS, RIGHT_WINS, NO_WINNER };

/// The same arguments give the same record. Its "win" is 0 for the left side, 1 for the right and
/// -1 for neither. The right player is renamed if both have one name.
nxq::Value generateBattleRecord(const BattleRules& rules, const LineUp& left, LineUp right,
                                unsigned seed, BattleOutcome outcome = BattleOutcome::FAIR);

}  // namespace standin
