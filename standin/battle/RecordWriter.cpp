/*
 * Applies each change to a fighter and notes it in the same call, then assembles the notes into a
 * nested record. Rounds refer to live fighters, and adding one to a unit freezes it as a value
 * with the HP and power of that moment. A round must therefore be added before the next one
 * changes the same fighters. Finishing joins the collected units with the line-ups written at
 * enlistment.
 */
#include "standin/battle/RecordWriter.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace standin::record {
namespace {

using nxq::Value;

constexpr int FORMATION_COUNT = 9;

enum UnitKind { TRANSFORM = 1, VALUE_UPDATE, SUMMON };

std::string idList(const auto& ids) {
    return fmt::to_string(fmt::join(ids, ","));
}

// Shows the fighter as it is at enlistment. Position 6 gives x 2 and y 1. The empty "bfs" is
// filled in later by Writer::startWithBuff.
Value fighterValue(const Fighter& fighter) {
    const Combatant& pet = fighter.pet;
    return {{"id", pet.position},
            {"name", pet.name},
            {"raceId", pet.raceId},
            {"faceId", pet.raceId},
            {"lvl", pet.level},
            {"hp", fighter.hp},
            {"maxHp", pet.properties.maxHp},
            {"vigour", fighter.power},
            {"nskill", pet.normalSkill},
            {"uskills", pet.uniqueSkill},
            {"attr", idList(pet.raceTypes)},
            {"x", fighter.row()},
            {"y", fighter.column()},
            {"bfs", ""},
            {"ics", fighter.hidden}};
}

// Sums speed over the enlisted fighters, hidden ones included, so a pet that enlist() dropped adds
// nothing. A formation id of 0 is written as 1, and 12 as 9.
Value playerValue(int id, const LineUp& lineUp, const std::vector<Fighter*>& fighters) {
    Value entries = Value::array();
    std::int64_t speed = 0;
    for (const Fighter* fighter : fighters) {
        entries.push_back(fighterValue(*fighter));
        speed += fighter->pet.properties.speed;
    }
    return {{"id", id},
            {"name", lineUp.name},
            {"type", lineUp.ai ? 1 : 0},
            {"fp", lineUp.battlePower},
            {"sp", speed},
            {"fm", std::clamp(lineUp.formationId, 1, FORMATION_COUNT)},
            {"fl", lineUp.formationLevel},
            {"hs", lineUp.heroSkillId},
            {"x", 0},
            {"y", 0},
            {"cts", std::move(entries)}};
}

}  // namespace

// HP stops at 0, but the list gets the whole change: a loss of 300 at 120 HP leaves 0 and notes
// -300. Nothing here caps a gain at maxHp.
Numbers& Numbers::hp(Phase phase, std::int64_t change, int buff) {
    _fighter.hp = std::max<std::int64_t>(_fighter.hp + change, 0);
    appendChange(phase, "hps", change, buff);
    return *this;
}

Numbers& Numbers::power(Phase phase, std::int64_t change, int buff) {
    _fighter.power += change;
    appendChange(phase, "vgs", change, buff);
    return *this;
}

// Adding a buff again overwrites the rounds it has left. The id stays in buffsEverHeld after
// removal, because finish() lists past buffs too.
Numbers& Numbers::addBuff(Phase phase, int buff, int rounds) {
    _fighter.buffs[buff] = rounds;
    _fighter.buffsEverHeld.insert(buff);
    append(phase == Phase::BEFORE ? "ba_bfs" : "aa_bfs", std::to_string(buff));
    return *this;
}

Numbers& Numbers::removeBuff(Phase phase, int buff) {
    _fighter.buffs.erase(buff);
    append(phase == Phase::BEFORE ? "bc_bfs" : "ac_bfs", std::to_string(buff));
    return *this;
}

Numbers& Numbers::transform(Phase phase, const Combatant& form) {
    Combatant& pet = _fighter.pet;
    // Must come before the assignments below, since "or" and "of" need the old race.
    appendUnit(phase, TRANSFORM,
               {{"or", pet.raceId},
                {"of", pet.raceId},
                {"cr", form.raceId},
                {"cf", form.raceId},
                {"cn", form.normalSkill},
                {"cu", std::to_string(form.uniqueSkill)},
                {"ca", idList(form.raceTypes)}});
    // Position, name, level and properties stay, so a new HP limit takes a separate setMaxHp().
    pet.raceId = form.raceId;
    pet.normalSkill = form.normalSkill;
    pet.uniqueSkill = form.uniqueSkill;
    pet.raceTypes = form.raceTypes;
    return *this;
}

Numbers& Numbers::setMaxHp(Phase phase, std::int64_t maxHp) {
    _fighter.pet.properties.maxHp = maxHp;
    appendUnit(phase, VALUE_UPDATE, {{"chp", _fighter.hp}, {"mhp", maxHp}});
    return *this;
}

Numbers& Numbers::summon(Phase phase, Fighter& summoned) {
    summoned.hidden = false;
    appendUnit(phase, SUMMON,
               {{"ci", summoned.pet.position}, {"ti", summoned.team}, {"pn", summoned.player}});
    return *this;
}

Value Numbers::toValue() const {
    Value numbers = _lists;
    numbers["ahp"] = _fighter.hp;
    numbers["avg"] = _fighter.power;
    return numbers;
}

void Numbers::append(const std::string& key, const std::string& item) {
    const std::string before = _lists.value(key, "");
    _lists[key] = before.empty() ? item : before + "," + item;
}

// Phase is the index into PREFIXES, so both must keep the same order. A loss of 70 BEFORE through
// buff 3 adds "-70_3" to "bb_hps"; buff 0 means no buff and leaves the bare number.
void Numbers::appendChange(Phase phase, const char* quantity, std::int64_t change, int buff) {
    constexpr std::array PREFIXES{"bb", "att", "sb", "ab"};
    append(fmt::format("{}_{}", PREFIXES[static_cast<std::size_t>(phase)], quantity),
           buff == 0 ? std::to_string(change) : fmt::format("{}_{}", change, buff));
}

void Numbers::appendUnit(Phase phase, int kind, Value unit) {
    unit["t"] = kind;
    unit["o"] = phase == Phase::BEFORE ? 1 : 2;
    _lists["rl"].push_back(std::move(unit));
}

// The reference stays valid while more targets are reached, as a deque does not move its elements
// when it grows at the end.
Numbers& Round::reach(Fighter& target, Blow blow, bool strikesBack) {
    _targets.push_back({Numbers(target), blow, strikesBack});
    return _targets.back().numbers;
}

Value Round::toValue(std::size_t number) const {
    Value targets = Value::array();
    for (const auto& [numbers, blow, strikesBack] : _targets) {
        const Fighter& target = numbers.fighter();
        // A missed target is still "affected": the client approaches only such a one.
        targets.push_back({{"tti", target.team},
                           {"tpn", target.player},
                           {"tci", target.pet.position},
                           {"ishit", blow != Blow::MISSED},
                           {"isIm", blow == Blow::IMMUNE},
                           {"isbl", blow == Blow::BLOCKED},
                           {"iscr", blow == Blow::CRITICAL},
                           {"issb", strikesBack},
                           {"isse", true},
                           {"tn", numbers.toValue()}});
    }
    const Fighter& actor = _own.fighter();
    return {{"cti", actor.team},    {"cpn", actor.player},       {"cci", actor.pet.position},
            {"si", _skillId},       {"ses", _disabled ? -1 : 1}, {"isor", _overLimit},
            {"cn", _own.toValue()}, {"trl", std::move(targets)}, {"csn", number}};
}

Unit& Unit::remove(int team, const std::string& player) {
    _removals.push_back({{"teamId", team}, {"player", player}});
    return *this;
}

Unit& Unit::move(int team, const std::string& player, int x, int y) {
    _moves.push_back({{"teamId", team}, {"player", player}, {"x_to", x}, {"y_to", y}});
    return *this;
}

Unit& Unit::add(const Round& round) {
    _rounds.push_back(round.toValue(_rounds.size() + 1));
    return *this;
}

Value Unit::toValue() const {
    return {{"bfn", _line},
            {"pan", _playerA},
            {"pbn", _playerB},
            {"isf", !_rounds.empty()},
            {"pr", {{"ml", _moves}, {"dl", _removals}}},
            {"rl", _rounds}};
}

// Drops a pet whose position is off the grid or already taken in this line-up, so the first of two
// on one square stays and the result can be shorter than lineUp.pets. Earlier pointers stay valid
// because the deque grows only at its end.
std::vector<Fighter*> Writer::enlist(int team, const LineUp& lineUp) {
    std::vector<Fighter*> fighters;
    std::set<int> taken;
    for (const Combatant& pet : lineUp.pets) {
        const bool onGrid = pet.position >= 1 && pet.position <= GRID_SIDE * GRID_SIDE;
        if (!onGrid || !taken.insert(pet.position).second) continue;
        // The other members take their defaults, some from pet, which is initialized first: full
        // HP, and hidden if it has a summoner.
        _fighters.push_back({pet, team, lineUp.name});
        fighters.push_back(&_fighters.back());
    }
    playersOf(team).push_back(playerValue(++_playerCount, lineUp, fighters));
    return fighters;
}

// The Numbers object is thrown away, so no round shows this buff; it goes into the entry that
// enlist() wrote. Call it before the rounds, since all buffs held so far are listed as starting
// ones.
void Writer::startWithBuff(Fighter& fighter, int buff) {
    Numbers(fighter).addBuff(Phase::BEFORE, buff);
    for (Value& player : playersOf(fighter.team)) {
        if (player["name"] != fighter.player) continue;
        for (Value& entry : player["cts"]) {
            if (entry["id"] == fighter.pet.position) entry["bfs"] = idList(fighter.buffsEverHeld);
        }
    }
}

// Expects the loser to be the first player on its team. The removal takes a unit of its own
// because a unit's removals come before its rounds.
void Writer::addDuel(const Unit& fight, int winner) {
    add(fight);
    add(Unit(1));
    add(Unit(2));
    // NO_WINNER is -1, for which 1 - winner would give 2, not a team.
    if (winner == NO_WINNER) return;
    const int loser = 1 - winner;
    add(Unit(0).remove(loser, playersOf(loser).front()["name"]));
}

// The set merges the fighters' buffs and sorts them: {3, 21} and {3} give "3,21".
Value Writer::finish(int winner) const {
    std::set<int> buffs;
    for (const Fighter& fighter : _fighters) {
        buffs.insert(fighter.buffsEverHeld.begin(), fighter.buffsEverHeld.end());
    }
    return {{"or", {{"sn", "default"}, {"team", _teams}}},
            {"fr", _flow},
            {"abs", idList(buffs)},
            {"win", winner}};
}

}  // namespace standin::record
