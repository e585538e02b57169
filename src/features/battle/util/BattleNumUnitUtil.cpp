/*
 * Applies a list of number units to fighters and reports back once all have finished.
 * handleNumUnitList pairs each unit with a fighter, and std::visit picks the applyUnit overload
 * for the unit's type; every path must report exactly once to the shared semaphore.
 */
#include "features/battle/util/BattleNumUnitUtil.h"

#include "features/battle/command/SemaphoreHelper.h"
#include "features/battle/entity/BattleBase.h"
#include "features/battle/entity/BattleFighter.h"
#include "foundation/util/log.h"

namespace battle {
namespace {

void applyUnit(const SkillNumUnitValueUpdate& unit, BattleFighter& fighter,
               const Callback<>& onDone) {
    if (unit.maxHp) fighter.info().setMaxHp(*unit.maxHp);
    // Runs even without a new maximum; the setter must come after setMaxHp so that it works with
    // the new value.
    fighter.setCurHp(fighter.curHp());
    onDone();
}

void applyUnit(const SkillNumUnitTransform& unit, BattleFighter& fighter,
               const Callback<>& onDone) {
    FighterInfo& info = fighter.info();
    if (unit.curRaceId) info.setRaceId(*unit.curRaceId);
    if (unit.curFaceId) info.setFaceId(*unit.curFaceId);
    if (unit.normalSkillId) info.setNormalSkill(*unit.normalSkillId);
    if (unit.uniqueSkillId) info.setUniqueSkill(*unit.uniqueSkillId);
    // Unlike the optional fields above, the race types are replaced every time, even by an empty
    // list.
    info.setRaceTypeIds(unit.raceTypeIds);

    // The callback may run later, so it holds the fighter by reference and nothing of the unit.
    fighter.avatar().changeAvatarEffectAction([&fighter, onDone] {
        fighter.resetAvatar();
        if (fighter.info().isSummoned()) fighter.avatar().summonAppear();
        onDone();
    });
}

void applyUnit(const SkillNumUnitSummon& /*unit*/, BattleFighter& fighter,
               const Callback<>& onDone) {
    fighter.avatar().summonAppear(onDone);
}

}  // namespace

void BattleNumUnitUtil::handleNumUnitList(const Callback<>& onDone) const {
    const SemaphoreHelper applied(_pairs.size(), onDone);
    for (const Pair& pair : _pairs) {
        const auto* summon = std::get_if<SkillNumUnitSummon>(pair.unit);
        BattleFighter* fighter =
            summon ? _battle.findFighter(summon->playerName, summon->fighterId) : pair.fighter;
        if (fighter) {
            std::visit([&](const auto& unit) { applyUnit(unit, *fighter, applied); }, *pair.unit);
        } else {
            util::log::error("a number unit's fighter is not on the field");
            // A missing fighter still counts as finished, or onDone would never come.
            applied.success();
        }
    }
}

}  // namespace battle
