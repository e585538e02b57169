// One player and the pets that it brings to a battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

/// In the order of a property text.
struct CombatProperties {
    std::int64_t maxHp = 1;
    std::int64_t physicalAttack = 0;
    std::int64_t physicalDefence = 0;
    std::int64_t magicAttack = 0;
    std::int64_t magicDefence = 0;
    std::int64_t ultimateAttack = 0;
    std::int64_t ultimateDefence = 0;
    std::int64_t speed = 0;
};

struct Combatant {
    /// 1 to 9, down each column from the front; also the fighter's id. A pet that is off the grid,
    /// or on a taken position, stays out of the battle.
    int position = 1;
    std::string name{};
    int raceId = 1;
    int level = 1;
    std::vector<int> raceTypes{};
    int normalSkill = 0;
    int uniqueSkill = 0;
    CombatProperties properties{};
    /// For a summoned pet, the position of its summoner; otherwise 0.
    int summonerPosition = 0;
};

struct LineUp {
    /// For the user this must be the nickname, by which the client recognises its side.
    std::string name{};
    /// The client shows no panel for an AI player.
    bool ai = false;
    int formationId = 1;
    int formationLevel = 1;
    int heroSkillId = 0;
    std::int64_t battlePower = 0;
    std::vector<Combatant> pets{};
};

/// A pet that nobody owns, with properties that suit its level and its race type's close skills.
Combatant wildCombatant(int position, int raceId, int raceType, int level);

/// The skills that every race type has, as the part of their id that does not name the type.
enum class FamilySkill {
    CLOSE_PHYSICAL = 110001,
    REMOTE_PHYSICAL = 110002,
    REMOTE_MAGIC = 110003,
    CLOSE_ULTIMATE = 210001,
    REMOTE_ULTIMATE = 210002,
};

int familySkillId(FamilySkill skill, int raceType);

}  // namespace standin
