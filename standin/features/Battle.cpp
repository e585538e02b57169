// The two fights that only a developer asks for: the test battle and the wild fight.
#include "standin/Routes.h"
#include "standin/battle/ScriptedRecords.h"
#include "standin/battle/WildTeams.h"

namespace standin {
namespace {

// Each pet's level is drawn between its `minlv` and `maxlv`, so the same request can give
// different teams. The team's power is not read but summed up by `enlist`.
LineUp readTeam(World& world, View team) {
    LineUp lineUp{.name = team["nm"].text().value(),
                  .formationId = team["fid"].integer().value(),
                  .formationLevel = team["flv"].integer().value()};
    for (const View entry : team["cl"].items()) {
        const int level =
            world.between(entry["minlv"].integer().value(), entry["maxlv"].integer().value());
        Pet pet(world, entry["id"].integer().value(), level);
        // The name must be set before `enlist`, which builds the combatant from the pet as it is
        // then.
        pet.name = entry["nm"].text().value();
        enlist(lineUp, pet, entry["pos"].integer().value());
    }
    return lineUp;
}

Value fightTestTeams(Account& me, View params) {
    World& world = me.world();
    LineUp mine = readTeam(world, params["ta"]);
    // Replaces the name sent for the left team; the right team keeps its own.
    mine.name = me.nickName();
    return {{"br", generateBattleRecord(world.state<BattleRules>(), mine,
                                        readTeam(world, params["tb"]), world.random()())}};
}

// Ignores the request: every wild fight is the same scripted record, with only the player's name
// filled in.
Value fightWildMonsters(Account& me, View) {
    return {{"r", 1}, {"br", threeLineRecord(me.nickName())}};
}

}  // namespace

void addBattle(Routes& routes) {
    routes.on("2_3_99", fightTestTeams);
    routes.on("2_3_0", fightWildMonsters);
}

}  // namespace standin
