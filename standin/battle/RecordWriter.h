// Writes a battle record while keeping the fighters' state, so that the final values of every round
// follow from its changes, whether a fight or a script makes them.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "native/Value.h"
#include "standin/battle/LineUp.h"

namespace standin::record {

constexpr int GRID_SIDE = 3;
constexpr int NO_WINNER = -1;
constexpr std::int64_t START_POWER = 40;
constexpr std::int64_t FULL_POWER = 100;

struct Fighter {
    int row() const { return (pet.position - 1) % GRID_SIDE; }
    int column() const { return (pet.position - 1) / GRID_SIDE; }
    bool standing() const { return hp > 0 && !hidden; }

    Combatant pet;
    int team;
    std::string player;
    std::int64_t hp = pet.properties.maxHp;
    std::int64_t power = START_POWER;
    bool hidden = pet.summonerPosition != 0;
    /// By buff id, the number of the fighter's own rounds that it still lasts.
    std::map<int, int> buffs{};
    std::set<int> buffsEverHeld{};
};

/// Buffs come, go and take effect only BEFORE and AFTER.
enum class Phase { BEFORE, STRIKE, COUNTER, AFTER };

/// One fighter's share of a round. Each call changes the fighter and notes the change.
class Numbers {
public:
    explicit Numbers(Fighter& fighter) : _fighter(fighter) {}

    Numbers& hp(Phase phase, std::int64_t change, int buff = 0);
    Numbers& power(Phase phase, std::int64_t change, int buff = 0);
    Numbers& addBuff(Phase phase, int buff, int rounds = 1);
    Numbers& removeBuff(Phase phase, int buff);
    Numbers& transform(Phase phase, const Combatant& form);
    Numbers& setMaxHp(Phase phase, std::int64_t maxHp);
    Numbers& summon(Phase phase, Fighter& summoned);

    Fighter& fighter() const { return _fighter; }
    nxq::Value toValue() const;

private:
    void append(const std::string& key, const std::string& item);
    void appendChange(Phase phase, const char* quantity, std::int64_t change, int buff);
    void appendUnit(Phase phase, int kind, nxq::Value unit);

    Fighter& _fighter;
    nxq::Value _lists = nxq::Value::object();
};

enum class Blow { HIT, CRITICAL, BLOCKED, MISSED, IMMUNE };

class Round {
public:
    Round(Fighter& actor, int skillId) : _own(actor), _skillId(skillId) {}

    Numbers& own() { return _own; }
    /// Adds a target. A close skill must have exactly one.
    Numbers& reach(Fighter& target, Blow blow = Blow::HIT, bool strikesBack = false);

    void disable() { _disabled = true; }
    void markOverLimit() { _overLimit = true; }

    /// Takes the fighters' present HP and power as the round's final values.
    nxq::Value toValue(std::size_t number) const;

private:
    struct Target {
        Numbers numbers;
        Blow blow;
        bool strikesBack;
    };

    Numbers _own;
    int _skillId;
    bool _disabled = false;
    bool _overLimit = false;
    std::deque<Target> _targets;
};

/// A stretch of one battle line: removals and moves of players, then rounds.
class Unit {
public:
    explicit Unit(int line, std::string playerA = "", std::string playerB = "")
        : _line(line), _playerA(std::move(playerA)), _playerB(std::move(playerB)) {}

    Unit& remove(int team, const std::string& player);
    Unit& move(int team, const std::string& player, int x, int y);
    Unit& add(const Round& round);

    nxq::Value toValue() const;

private:
    int _line;
    std::string _playerA;
    std::string _playerB;
    nxq::Value _removals = nxq::Value::array();
    nxq::Value _moves = nxq::Value::array();
    nxq::Value _rounds = nxq::Value::array();
};

class Writer {
public:
    /// Puts a player on team 0 or 1, and returns its fighters in the line-up's order.
    std::vector<Fighter*> enlist(int team, const LineUp& lineUp);

    /// Gives a fighter a buff that it carries from the start.
    void startWithBuff(Fighter& fighter, int buff);

    void add(const Unit& unit) { _flow.push_back(unit.toValue()); }

    /// Adds a duel's rounds on line 0, the two idle lines, and the loser's removal.
    void addDuel(const Unit& fight, int winner);

    nxq::Value finish(int winner) const;

private:
    nxq::Value& playersOf(int team) { return _teams[team]["players"]; }

    std::deque<Fighter> _fighters;
    nxq::Value _teams = {{{"id", 0}, {"players", nxq::Value::array()}},
                         {{"id", 1}, {"players", nxq::Value::array()}}};
    nxq::Value _flow = nxq::Value::array();
    int _playerCount = 0;
};

}  // namespace standin::record
