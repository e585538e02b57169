// An account's formations, and the team that it brings to a battle. Scripted players have both.
#pragma once

#include <array>

#include "standin/World.h"
#include "standin/battle/LineUp.h"

namespace standin {

struct Formation {
    static constexpr int CLOSED = -1;
    static constexpr int EMPTY = 0;

    /// `id`, `lv`, `ps` and `hs`.
    Value record() const;

    int id = 1;
    int level = 1;
    /// `CLOSED`, `EMPTY` or a pet's id. A summoned pet stands on a closed position.
    std::array<int, 9> positions{};
    int heroSkill = 0;
};

/// A current formation that starts without a pet is filled from the pack, so a scripted player
/// needs no entry. `"leaveEmpty": true` prevents that.
struct Formations {
    static constexpr auto SCENARIO = "formation";

    Formations(View start, Account& owner);

    const Formation& current() const { return byId.at(currentId); }

    std::map<int, Formation> byId;
    int currentId;
};

/// The current formation, for `generateBattleRecord`. It has no pets when the formation is empty.
LineUp currentLineUp(Account& player);
/// The combat power of the current formation.
std::int64_t combatPower(Account& player);
/// The current formation's record with its `zdl`: the `cf` of a player's battle info.
Value currentFormationRecord(Account& player);
/// The full records of the pets in the current formation, summoned ones too: the `cl` beside it.
Value currentPetRecords(Account& player);
/// The ids of the pack pets in the current formation, in position order.
std::vector<int> currentPetIds(Account& player);

}  // namespace standin
