// What the rest of the app asks about formations: their names, combat power and the best one.
// The nodes that show them are in "view/panels.h".
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "features/battle/config/FormationNames.h"
#include "features/tactic/Formation.h"
#include "features/tactic/Roster.h"
#include "foundation/common/Callback.h"

namespace tactic::service {

using battle::getFormationNameById;
using battle::getHeroSkillDescriptionById;
using battle::getHeroSkillNameById;

/// Before the first login, so that no push is missed.
void load();

/// A summoned pet whose pair of races has no coefficient.
struct MissingCoefficient : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The whole team's power. The pack must be loaded. Throws `MissingCoefficient`.
std::int64_t calculateCombatEffectiveness(std::string_view ps, int hs, int lv);
/// The same for pets that the caller holds. A missing coefficient is logged and gives no figure.
std::optional<std::int64_t> tryCombatEffectiveness(const Roster& roster,
                                                   const FormationRecord& formation);

/// The power of the current formation. The callback is dropped when there is no figure.
void getCombatEffectiveness(Callback<std::int64_t> callback);

/// The highest level, and then the highest id. The callback is dropped when there is no formation.
void getBestFormation(Callback<const TacticFormation&> callback);

}  // namespace tactic::service
