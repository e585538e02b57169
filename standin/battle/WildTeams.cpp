/*
 * Draws two teams of pets from the roster and has the record generator fight them out. One random
 * engine serves the whole duel, so the level, the left team and the right team come from a single
 * sequence, in that order. Every pet that is drawn becomes a combatant through `enlist`, which
 * also adds its power to the team's total, and the seed goes on to the generator as well.
 */
#include "standin/battle/WildTeams.h"

#include <algorithm>
#include <span>

namespace standin {
namespace {

constexpr int FORMATIONS = 9;
constexpr int USUAL_TEAM_LIMIT = 5;

LineUp drawTeam(World& world, std::mt19937& random, std::string name, int level, int size) {
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    const auto& kinds = world.state<Roster>().kinds();
    std::array positions{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::ranges::shuffle(positions, random);

    LineUp team{.name = std::move(name), .formationId = between(1, FORMATIONS)};
    int summoner = 0;
    const int count = size > 0 ? size : between(1, USUAL_TEAM_LIMIT);
    // The shuffled array holds each position once, so no two pets share one. `size` must not
    // exceed 9, the length of that array.
    for (const int position : std::span(positions).first(count)) {
        const PetKind& kind = kinds[between(0, static_cast<int>(kinds.size()) - 1)];
        enlist(team, Pet(world, kind.raceId, level + between(0, 5)), position);
        team.heroSkillId = std::max(team.heroSkillId, kind.heroSkill);
        // A pet whose ultimate summons leaves its position for the next pet drawn, which takes it
        // and resets it to 0. After a summoner on 7, the next pet gets 7 and the one after it 0,
        // unless that next pet summons too. Setting `summoner` before this line would make a pet
        // its own summoner.
        team.pets.back().summonerPosition = std::exchange(summoner, 0);
        const auto use = world.state<BattleRules>().skill(kind.ultimateSkill).use;
        if (use == BattleRules::Use::SUMMON) summoner = position;
    }
    return team;
}

}  // namespace

Combatant combatantOf(const Pet& pet, int position) {
    const auto [hp, attack, defence, magic, magicDefence, ultimate, ultimateDefence, speed] =
        pet.properties();
    return {
        .position = position,
        .name = pet.name,
        .raceId = pet.kind->raceId,
        .level = pet.level,
        .raceTypes = pet.kind->raceTypes,
        .normalSkill = pet.kind->normalSkill,
        .uniqueSkill = pet.kind->ultimateSkill,
        .properties = {hp, attack, defence, magic, magicDefence, ultimate, ultimateDefence, speed}};
}

void enlist(LineUp& team, const Pet& pet, int position) {
    team.pets.push_back(combatantOf(pet, position));
    team.battlePower += pet.power();
}

Value seededRecord(World& world, const SeededDuel& duel) {
    std::mt19937 random(duel.seed);
    const int level = std::uniform_int_distribution(10, 90)(random);
    const LineUp left = drawTeam(world, random, duel.user, level, duel.pets);
    const LineUp right = drawTeam(world, random, "流浪训练家", level, duel.pets);
    return generateBattleRecord(world.state<BattleRules>(), left, right, duel.seed, duel.outcome);
}

}  // namespace standin
