// Formations hold only pets of the pack, and a hero skill only while a member has it.
#include "standin/features/Formation.h"

#include <sstream>

#include "standin/Packed.h"
#include "standin/Routes.h"
#include "standin/battle/WildTeams.h"
#include "standin/features/Pets.h"
#include "standin/features/formation/power.h"

namespace standin {
namespace {

using Team = std::vector<const Pet*>;

// Expects nine numbers split by `#`. Text that starts with `12#0#-1` puts pet 12 on position 1,
// leaves 2 empty and closes 3. `std::stoi` throws on a missing or empty piece, after the positions
// before it have been written.
void setPositions(Formation& formation, const std::string& ps) {
    std::istringstream text(ps);
    for (int& value : formation.positions) {
        std::string piece;
        std::getline(text, piece, '#');
        value = std::stoi(piece);
    }
}

/// 1 to 9, or 0 for a pet that is not in the formation.
int positionOf(const Formation& formation, int petId) {
    const auto* found = std::ranges::find(formation.positions, petId);
    // Without the test for `petId`, 0 and -1 would match the first empty or closed position. It
    // also gives 0 for the `summonerId` of a pet that nobody summoned.
    if (petId <= 0 || found == formation.positions.end()) return 0;
    return static_cast<int>(found - formation.positions.begin()) + 1;
}

// The pets come in position order, and entries that are not in the pack are passed over. The
// pointers lead to pets that `Pets` owns, so a team is meant for use at once and not for keeping.
Team teamOf(const Formation& formation, const Pets& pets) {
    Team team;
    for (const int value : formation.positions) {
        if (const Pet* pet = pets.findInPack(value)) team.push_back(pet);
    }
    return team;
}

Team currentTeam(Account& player) {
    return teamOf(player.state<Formations>().current(), player.state<Pets>());
}

/// Whether that changed anything.
bool dropAbsentPets(Formation& formation, Pets& pets) {
    const Value before = formation.record();
    for (int& value : formation.positions) {
        // Marks and pets of the pack stay as they are. A pet that still exists outside the pack
        // leaves its position empty, for another to take; one that cannot be found at all leaves
        // it closed.
        if (value <= 0 || pets.findInPack(value)) continue;
        // Only summoned pets have no entry of their own.
        value = pets.find(value) ? Formation::EMPTY : Formation::CLOSED;
    }
    const auto hasSkill = [&](const Pet* pet) {
        return pet->kind->heroSkill == formation.heroSkill;
    };
    // `none_of` is true for an empty team, so a formation that loses its last pet loses its hero
    // skill too.
    if (std::ranges::none_of(teamOf(formation, pets), hasSkill)) formation.heroSkill = 0;
    return formation.record() != before;
}

// Goes through the pack in order and stops when no position is empty; closed ones are never
// filled. The hero skill comes from the first pet placed that has one, unless the formation has a
// skill already.
void fill(Formation& formation, const Pets& pets) {
    for (const Pet* pet : pets.pack()) {
        // Starts from the front each time, which works because the position found before now holds
        // an id.
        auto* place = std::ranges::find(formation.positions, Formation::EMPTY);
        if (place == formation.positions.end()) return;
        *place = pet->id;
        if (formation.heroSkill == 0) formation.heroSkill = pet->kind->heroSkill;
    }
}

Value listFormations(Account& me, View) {
    const auto& formations = me.state<Formations>();
    Value list = Value::array();
    for (const auto& [id, formation] : formations.byId) list.push_back(formation.record());
    return {{"fl", list}, {"cfid", formations.currentId}};
}

Value chooseFormation(Account& me, View params) {
    auto& formations = me.state<Formations>();
    const int id = params["id"].integer().value();
    // An unknown id must not be stored, because `current` throws when `currentId` has no
    // formation.
    if (!formations.byId.contains(id)) return {{"suc", false}};
    formations.currentId = id;
    return {{"suc", true}, {"cfid", id}};
}

Value storeFormations(Account& me, View params) {
    Value changed = Value::array();
    // `ids`, `pss` and `hsids` run in parallel: entry i of each belongs to the same formation. An
    // id that the account does not have makes `at` throw, with the formations before it already
    // stored.
    for (std::size_t i = 0; i < params["ids"].items().size(); ++i) {
        Formation& formation =
            me.state<Formations>().byId.at(params["ids"].at(i).integer().value());
        setPositions(formation, params["pss"].at(i).text().value());
        formation.heroSkill = params["hsids"].at(i).integer().value();
        changed.push_back(formation.record());
    }
    return {{"r", 1}, {"fl", changed}};
}

Combatant combatant(const Pet& pet, const Formation& formation) {
    Combatant fighter = combatantOf(pet, positionOf(formation, pet.id));
    // 0 when the pet has no summoner, or when its summoner is not in this formation.
    fighter.summonerPosition = positionOf(formation, pet.summonerId);
    return fighter;
}

}  // namespace

// Serves the client and also `dropAbsentPets`, which compares two records to detect a change. A
// new field that can change there has to appear here, or the change goes unnoticed.
Value Formation::record() const {
    return {{"id", id}, {"lv", level}, {"ps", packed(positions)}, {"hs", heroSkill}};
}

Formations::Formations(View start, Account& owner) : currentId(start["current"].integer().value()) {
    auto& pets = owner.state<Pets>();
    for (const auto& [id, entry] : start["formations"].members()) {
        Formation formation{.id = std::stoi(id),
                            .level = entry["lv"].integer().value(),
                            .heroSkill = entry["hs"].integer().value_or(0)};
        setPositions(formation, entry["ps"].text().value());
        dropAbsentPets(formation, pets);
        byId[formation.id] = formation;
    }
    // Runs after the clean-up above, so a current formation whose pets have all left the pack is
    // filled as well. The scenario must list the current formation, or `current` throws.
    if (teamOf(current(), pets).empty() && !start["leaveEmpty"].truthy()) {
        fill(byId.at(currentId), pets);
    }

    // The callback keeps `this` and both references, so this object must stay at its address for
    // as long as `pets` may call it. Every formation is cleaned, not just the current one, but
    // only those that changed are sent.
    pets.onPackChanged([this, &owner, &pets] {
        Value changed = Value::array();
        for (auto& [id, formation] : byId) {
            if (dropAbsentPets(formation, pets)) changed.push_back(formation.record());
        }
        if (!changed.empty()) owner.push("2_2_0", {{"fl", changed}});
    });
}

LineUp currentLineUp(Account& player) {
    const Formation& formation = player.state<Formations>().current();
    LineUp lineUp{.name = player.nickName(),
                  .formationId = formation.id,
                  .formationLevel = formation.level,
                  .heroSkillId = formation.heroSkill,
                  .battlePower = combatPower(player)};
    for (const Pet* pet : currentTeam(player)) lineUp.pets.push_back(combatant(*pet, formation));
    return lineUp;
}

std::int64_t combatPower(Account& player) {
    const Formation& formation = player.state<Formations>().current();
    // The hero skill and the formation's level count too, so this can differ from the plain sum of
    // pet powers that `enlist` builds.
    return teamPower(player.world(), currentTeam(player), formation.heroSkill, formation.level);
}

Value currentFormationRecord(Account& player) {
    Value record = player.state<Formations>().current().record();
    // Added to a copy, so the power stays out of `record` and of the comparison in
    // `dropAbsentPets`.
    record["zdl"] = combatPower(player);
    return record;
}

Value currentPetRecords(Account& player) {
    Value records = Value::array();
    for (const Pet* pet : currentTeam(player)) records.push_back(pet->record());
    return records;
}

std::vector<int> currentPetIds(Account& player) {
    std::vector<int> ids;
    for (const Pet* pet : currentTeam(player)) {
        // A positive `summonerId` marks a summoned pet. `teamOf` returns those too, so they are
        // left out here.
        if (pet->summonerId <= 0) ids.push_back(pet->id);
    }
    return ids;
}

void addFormation(Routes& routes) {
    routes.on("2_2_10", listFormations);
    routes.on("2_2_11", chooseFormation);
    routes.on("2_2_14", storeFormations);
}

}  // namespace standin
