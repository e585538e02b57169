/*
 * Makes ownerless pets whose properties grow with their level, and works out family skill ids.
 */
#include "standin/battle/LineUp.h"

#include <algorithm>

#include <fmt/format.h>

namespace standin {

Combatant wildCombatant(int position, int raceId, int raceType, int level) {
    // At level 10 the base is 80 and the defence 60, giving 240 HP and speed 40.
    const std::int64_t base = 20 + 6 * std::int64_t{level};
    const std::int64_t defence = base * 3 / 4;
    return {.position = position,
            .name = fmt::format("精灵{}", position),
            .raceId = raceId,
            .level = level,
            .raceTypes = {raceType},
            .normalSkill = familySkillId(FamilySkill::CLOSE_PHYSICAL, raceType),
            .uniqueSkill = familySkillId(FamilySkill::CLOSE_ULTIMATE, raceType),
            .properties = {base * 3, base, defence, base, defence, base, defence, base / 2}};
}

int familySkillId(FamilySkill skill, int raceType) {
    constexpr int LAST_RACE_TYPE = 25;
    // Type 3 with REMOTE_MAGIC gives 110303; type 0 counts as 1 and gives 110103.
    return static_cast<int>(skill) + 100 * std::clamp(raceType, 1, LAST_RACE_TYPE);
}

}  // namespace standin
