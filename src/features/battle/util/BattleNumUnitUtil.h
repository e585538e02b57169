// Applies transformations, new maximum HPs and summons, with their effects side by side.
#pragma once

#include <vector>

#include "features/battle/record/SkillNumUnit.h"
#include "foundation/common/Callback.h"

namespace battle {

class BattleBase;
class BattleFighter;

class BattleNumUnitUtil {
public:
    explicit BattleNumUnitUtil(const BattleBase& fight) : _battle(fight) {}

    /// `fighter` is null for one who is not on the field.
    void addFighterUnitPair(BattleFighter* fighter, const NumUnit& unit) {
        _pairs.push_back({fighter, &unit});
    }

    /// `onDone` comes when the last effect has ended. Neither the util nor its units need live
    /// that long.
    void handleNumUnitList(const Callback<>& onDone) const;

private:
    struct Pair {
        BattleFighter* fighter;
        const NumUnit* unit;
    };

    const BattleBase& _battle;
    std::vector<Pair> _pairs;
};

}  // namespace battle
