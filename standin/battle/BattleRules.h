// What the stand-in needs of the skill, buff and restraint tables to fight a battle out.
#pragma once

#include <map>
#include <vector>

namespace standin {

class World;

/// Shared by all accounts: `world.state<BattleRules>()`.
class BattleRules {
public:
    enum class Use { DAMAGE, HEAL, BUFF, SUMMON };
    enum class Kind { PHYSICAL, MAGIC, ULTIMATE };
    enum class Aim { ONE, COLUMN, ALL, SELF, TEAM };
    enum class Effect { NONE, HARM, STUN, WEAKEN, EXPOSE, MEND, STRENGTHEN, GUARD, IMMUNE };

    /// The defaults are how the client plays a skill that the table lacks.
    struct Skill {
        int id = 0;
        bool close = false;
        Use use = Use::DAMAGE;
        Kind kind = Kind::PHYSICAL;
        Aim aim = Aim::ONE;
        int buff = 0;
    };

    explicit BattleRules(World& world);

    Skill skill(int id) const;
    Effect effectOf(int buff) const;

    /// Of an attack by the first list's dominant race type on the second's.
    double restraint(const std::vector<int>& attacker, const std::vector<int>& target) const;

private:
    struct RaceType {
        int priority = 0;
        std::vector<double> coefficients;
    };

    int dominant(const std::vector<int>& raceTypes) const;

    std::map<int, Skill> _skills;
    std::map<int, Effect> _effects;
    std::map<int, RaceType> _raceTypes;
};

}  // namespace standin
