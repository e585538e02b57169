// Which steps play a round of each kind.
#pragma once

#include <memory>

#include "features/battle/record/RoundResult.h"
#include "foundation/common/Command.h"

namespace battle {

/// By the round's execute code, then its skill's use, then the skill's reach, then its kind.
std::shared_ptr<Command> chooseAttackMacro(const RoundResult& round);
/// By the skill's reach alone.
std::shared_ptr<Command> chooseCounterMacro(const RoundResult& round);

}  // namespace battle
