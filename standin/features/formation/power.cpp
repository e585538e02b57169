/*
 * Works out a team's combat power from its pets, the hero skill and the data tables. For each pet,
 * `teamPower` goes through the skill's effects: `meetsPrecondition` judges the team as a whole,
 * and `meets` the single pet. The effects that pass are summed, then applied to the pet's own
 * power after `share` has scaled it.
 */
#include "standin/features/formation/power.h"

#include <algorithm>

namespace standin {
namespace {

/// What comes before the first separator, and what comes after it.
std::pair<std::string, std::string> cut(const std::string& text, std::string_view separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

bool lists(const std::string& list, const std::string& item) {
    // The added commas make only whole entries match: "1" is not found in "12,3".
    return ("," + list + ",").find("," + item + ",") != std::string::npos;
}

bool lists(const std::string& list, int item) {
    return lists(list, std::to_string(item));
}

// Any other test, including an empty one, fails.
bool meets(World& world, const PetKind& kind, const std::string& test, const std::string& list) {
    if (test == "JobEffected") return lists(list, kind.job);
    if (test == "RaceEffected") return lists(list, kind.raceId);
    if (test == "RaceTypeEffected") {
        return std::ranges::any_of(kind.raceTypes, [&](int type) { return lists(list, type); });
    }
    // PetKind does not hold the sign, so it is looked up in the table by race.
    if (test == "SignEffected") {
        return std::ranges::any_of(world.table("data/pets.tsv"), [&](const nxq::Row& row) {
            return row.integer("RaceId") == kind.raceId && lists(list, row.text("sign"));
        });
    }
    if (test == "LogicExpression") {
        // A term is a test, "$" and its list: "JobEffected$1,3" asks for job 1 or 3. A second "$"
        // and what follows it are ignored.
        const auto holds = [&](const std::string& term) {
            const auto [name, rest] = cut(term, "$");
            return meets(world, kind, name, cut(rest, "$").first);
        };
        // "||" is looked for before "&&".
        const auto [either, other] = cut(list, "||");
        if (!other.empty()) return holds(either) || holds(other);
        const auto [first, second] = cut(list, "&&");
        return holds(first) && holds(second);
    }
    return test == "AllEffected";
}

// With "1,2#3", at least three pets must have 1 or 2 as their first race type. Summoned pets do
// not count, and an effect without `preCls` applies to any team.
bool meetsPrecondition(const nxq::Row& effect, const std::vector<const Pet*>& team) {
    if (!effect.has("preCls")) return true;
    const auto params = cut(effect.text("preClsParams"), "#");
    const auto counts = [&](const Pet* pet) {
        return pet->summonerId <= 0 && lists(params.first, pet->kind->raceTypes.front());
    };
    return std::ranges::count_if(team, counts) >= std::stoi(params.second);
}

// The first row that fits the summoner and the summoned race decides. A pet without one counts in
// full.
double share(World& world, const Pet& pet) {
    for (const nxq::Row& row : world.table("data/summons.tsv")) {
        if (row.integer("summoner") != pet.summonerRaceId) continue;
        if (lists(row.text("summoned"), pet.kind->raceId)) return row.number("coefficient");
    }
    return 1;
}

}  // namespace

std::int64_t teamPower(World& world, const std::vector<const Pet*>& team, int heroSkill,
                       int level) {
    double total = 0;
    for (const Pet* pet : team) {
        double bonus = 0;
        double rate = 0;
        for (const nxq::Row& effect : world.table("data/heroeffects.tsv")) {
            if (effect.integer("id") != heroSkill || !meetsPrecondition(effect, team)) continue;
            if (!meets(world, *pet->kind, effect.text("cls"), effect.text("clsParams"))) continue;
            // Rates are added up, not multiplied: 0.1 and 0.2 make a factor of 1.3.
            bonus += effect.number("zhandouli1");
            rate += effect.number("zhandouli2");
        }
        // Power 1000 with a share of 1, a bonus of 50 and a rate of 0.1 comes to 1155. Level 10
        // then raises the total by a tenth, to 1270 after the fraction is dropped.
        total += (pet->power() * share(world, *pet) + bonus) * (1 + rate);
    }
    return static_cast<std::int64_t>(total * (100 + level) / 100);
}

}  // namespace standin
