/*
 * Works out a formation's combat power as a whole number and picks the best stored formation. Both
 * ways of asking for power meet in teamPower(): one parses a position string and collects the
 * player's own pets, the other takes pets from a caller's roster. A missing coefficient travels as
 * an exception from basePower() and is turned into an empty result only in
 * tryCombatEffectiveness().
 */
#include "features/tactic/service.h"

#include <cmath>

#include "engine/gfx/SpriteFrameCache.h"
#include "features/pet/PetService.h"
#include "features/tactic/helper/data.h"
#include "features/tactic/hero/effect.h"
#include "foundation/util/log.h"

namespace tactic::service {
namespace {

// An ordinary pet counts with its own battle power. A summoned one is scaled by the coefficient
// for its summoner's race and its own, looked up in that order.
double basePower(const pet::Pet& pet) {
    if (!pet.isSummonedPet()) return pet.getBattlePower();

    using pet::PowerCoeffConfig;
    const auto coefficient = PowerCoeffConfig::find(pet.getSummonerRaceId(), pet.getRaceId());
    if (!coefficient) {
        throw MissingCoefficient(
            "获取战斗力系数错误" +
            PowerCoeffConfig::getKey(pet.getSummonerRaceId(), pet.getRaceId()));
    }
    return pet.getBattlePower() * *coefficient;
}

// Each pet gives (base + flat bonuses) * (1 + summed rates), and the level then adds one percent
// per step to the total. With bases 1000 and 500, and one row of 50 and 0.1 that holds for the
// first pet only, the total is 1155 + 500 = 1655; at lv 5 that is 1737.75, floored to 1737.
std::int64_t teamPower(const pet::PetList& members, const Positions& positions, int hs, int lv) {
    const auto rows = hero::config::getHeroSkillDefinesById(hs);
    // A summoned pet counts only while its summoner stands in the formation.
    const Roster team(members);
    double total = 0;
    for (const int value : positions) {
        const pet::PetPtr pet = team.find(value);
        if (!pet) continue;
        double bonus = 0;
        double rate = 0;
        for (const auto& row : rows) {
            if (!hero::effect::holds(row, pet->getRaceId(), members)) continue;
            bonus += row.zhandouli1;
            rate += row.zhandouli2;
        }
        total += (basePower(*pet) + bonus) * (1 + rate);
    }
    return nxq::toInteger<std::int64_t>(std::floor(total * (100.0 + lv) / 100)).value_or(0);
}

}  // namespace

void load() {
    engine::SpriteFrameCache::getInstance().addSpriteFrames("formation/Plist.plist");
    helper::data::load();
}

std::int64_t calculateCombatEffectiveness(std::string_view ps, int hs, int lv) {
    const Positions positions = parsePositions(ps);
    pet::PetList members;
    for (const int value : positions) {
        // Values up to EMPTY mark places without a pet, so they are never looked up as ids.
        if (value <= EMPTY) continue;
        if (auto pet = pet::PetService::getInstance().getMyPetById(value)) members.push_back(pet);
    }
    return teamPower(members, positions, hs, lv);
}

std::optional<std::int64_t> tryCombatEffectiveness(const Roster& roster,
                                                   const FormationRecord& formation) {
    const Positions positions = parsePositions(formation.ps);
    try {
        return teamPower(roster.membersOf(positions), positions, formation.hs, formation.lv);
    } catch (const MissingCoefficient& error) {
        util::log::error(error.what());
        return std::nullopt;
    }
}

void getCombatEffectiveness(Callback<std::int64_t> callback) {
    helper::data::getPetsAndFormations([=](const pet::PetList& pets, const FormationData& data) {
        const FormationRecord* current = data.current();
        if (!current) return;
        if (const auto power = tryCombatEffectiveness(Roster(pets), *current)) callback(*power);
    });
}

void getBestFormation(Callback<const TacticFormation&> callback) {
    helper::data::getFormationData([callback = std::move(callback)](const FormationData& data) {
        // std::ranges::max needs at least one element, so the empty list has to leave first.
        if (data.fl.empty()) return;
        // Pairs compare by their first part and use the second only on a tie: level 4 with id 2
        // beats level 3 with id 9.
        const auto rank = [](const FormationRecord& each) { return std::pair(each.lv, each.id); };
        callback(TacticFormation(std::ranges::max(data.fl, {}, rank)));
    });
}

}  // namespace tactic::service
