/*
 * Reads the skill, buff and restraint tables once, into maps by id, and answers a battle's
 * questions from them. Words in the tables become enumerators on loading, so an unknown one is
 * reported with its row and not in mid-battle. Skills and buffs that are not in the tables get
 * defaults, while a restraint needs its table entries.
 */
#include "standin/battle/BattleRules.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>

#include "standin/World.h"

namespace standin {
namespace {

/// The words are those of the enumerators, in their order.
template <class Enum>
Enum oneOf(const nxq::Row& row, std::string_view column,
           std::initializer_list<std::string_view> words) {
    // The index in the list becomes the enumerator's value: for an aim, "all" has index 2, which
    // is Aim::ALL. A change to the enum must be made in the word list too.
    const auto* found = std::ranges::find(words, row.text(column));
    if (found == words.end()) row.fail("unknown " + std::string(column));
    return static_cast<Enum>(found - words.begin());
}

/// In the order in which the client chooses how to play a skill.
BattleRules::Use useOf(const nxq::Row& row) {
    using enum BattleRules::Use;
    // The "use" column goes first: a healing skill stays HEAL whatever its types say. A summoning
    // skill that is close counts as DAMAGE.
    if (row.text("use") == "治疗") return HEAL;
    if (row.text("use") == "BuffOnly") return BUFF;
    return row.text("type") != "近身" && row.text("type2") == "召唤技" ? SUMMON : DAMAGE;
}

BattleRules::Kind kindOf(const nxq::Row& row) {
    using enum BattleRules::Kind;
    if (row.text("type2") == "超杀技") return ULTIMATE;
    return row.text("type2") == "魔攻" ? MAGIC : PHYSICAL;
}

BattleRules::Skill parseSkill(const nxq::Row& row) {
    using Aim = BattleRules::Aim;
    const BattleRules::Skill skill{
        .id = row.integer("id"),
        .close = row.text("type") == "近身",
        .use = useOf(row),
        .kind = kindOf(row),
        .aim = oneOf<Aim>(row, "aim", {"one", "column", "all", "self", "team"}),
        .buff = row.integer("buff")};
    // A counter-attack answers close skills only, so this keeps it to one per round.
    if (skill.close && skill.aim != Aim::ONE) row.fail("a close skill must aim at one");
    return skill;
}

std::vector<double> parseCoefficients(const nxq::Row& row) {
    std::vector<double> coefficients;
    std::istringstream pieces(row.text("rcs"));
    for (std::string piece; std::getline(pieces, piece, ',');) {
        // The position of a piece matters: restraint() uses the target's race type id as the
        // index, so the first number is for id 0.
        const auto number = nxq::parseNumber(piece);
        if (!number) row.fail("a coefficient is not a number");
        coefficients.push_back(*number);
    }
    return coefficients;
}

}  // namespace

BattleRules::BattleRules(World& world) {
    for (const nxq::Row& row : world.table("data/skills.tsv")) {
        _skills[row.integer("id")] = parseSkill(row);
    }
    for (const nxq::Row& row : world.table("data/buffs.tsv")) {
        _effects[row.integer("id")] = oneOf<Effect>(
            row, "rule",
            {"none", "harm", "stun", "weaken", "expose", "mend", "strengthen", "guard", "immune"});
    }
    for (const nxq::Row& row : world.table("data/restraints.tsv")) {
        _raceTypes[row.integer("id")] = {row.integer("pri"), parseCoefficients(row)};
    }
}

BattleRules::Skill BattleRules::skill(int id) const {
    // The id is kept, so the record still names the skill that was asked for.
    return _skills.contains(id) ? _skills.at(id) : Skill{.id = id};
}

BattleRules::Effect BattleRules::effectOf(int buff) const {
    return _effects.contains(buff) ? _effects.at(buff) : Effect::NONE;
}

double BattleRules::restraint(const std::vector<int>& attacker,
                              const std::vector<int>& target) const {
    // Both at() calls throw std::out_of_range, for a missing row or for a list too short for the
    // target's id. Fighters without a known race type resolve to 0, so a row 0 and a coefficient
    // at index 0 serve them.
    return _raceTypes.at(dominant(attacker)).coefficients.at(dominant(target));
}

int BattleRules::dominant(const std::vector<int>& raceTypes) const {
    int best = 0;
    int bestPriority = 0;
    for (const int id : raceTypes) {
        const int priority = _raceTypes.contains(id) ? _raceTypes.at(id).priority : 0;
        // A tie keeps the earlier id: with priorities 2, 5 and 5 the second wins. Ids of priority
        // 0 or less are never chosen.
        if (priority <= bestPriority) continue;
        best = id;
        bestPriority = priority;
    }
    return best;
}

}  // namespace standin
