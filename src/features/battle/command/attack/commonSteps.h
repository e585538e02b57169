// The steps that rounds of several kinds share. None of them fails.
#pragma once

#include <optional>

#include "features/battle/cache/MovieLease.h"
#include "features/battle/command/attack/AttackStep.h"

namespace battle {

/// The base of the steps that apply what is due before or after the skill.
class ChangeStep : public AttackStep {
protected:
    /// Which lists of a fighter's numbers are due.
    struct Timing {
        std::vector<NumUnit> SkillNumResult::*units;
        std::vector<BufferNumResult> SkillNumResult::*hps;
        std::vector<BufferNumResult> SkillNumResult::*powers;
        IdList SkillNumResult::*newBuffs;
        IdList SkillNumResult::*deletedBuffs;
        /// Whether the HP changes of a target result that names the attacker are applied.
        bool hpsOfSelfTarget;
    };
    static const Timing BEFORE;
    static const Timing AFTER;

    void applyUnits(const Timing& timing);
    /// HP, then power, then buffs; `onShown` comes when the new buffs show.
    void applyChanges(const Timing& timing, const Callback<>& onShown);
};

struct BeforeAttackResultObjectCommand : Named<"BeforeAttackResultObjectCommand", ChangeStep> {
    void run() override { applyUnits(BEFORE); }
};

struct AfterAttackResultObjectCommand : Named<"AfterAttackResultObjectCommand", ChangeStep> {
    void run() override { applyUnits(AFTER); }
};

struct BeforeAttackCommand : Named<"BeforeAttackCommand", ChangeStep> {
    void run() override;
};

/// Ends by putting everyone at the record's final HP and power, whatever was drawn before.
struct AfterAttackCommand : Named<"AfterAttackCommand", ChangeStep> {
    void run() override;
};

/// For the attacker's unique skill: its full-screen movie, if it has one, and then the glow.
class UniqueSkillEffectCommand : public Named<"UniqueSkillEffectCommand", AttackStep> {
    void run() override;
    void playMovie();
    void playGlow();

    std::optional<MovieLease> _movie;
};

/// Plays the targets' reactions and numbers when the attacker's action lands. A close strike lands
/// as it starts, so this step comes first in its group.
class PlayEffectCommand : public Named<"PlayEffectCommand", TargetedStep> {
    void play() override;
    void playOn(const SkillResult& result, const Callback<>& onDone);
    void showNumbers(const SkillResult& result, BattleFighter& target);

    bool _attackerNumbersShown = false;
};

using ShowSkillNameCommand = Named<"ShowSkillNameCommand">;
using ClearUniqueSkillEffectCommand = Named<"ClearUniqueSkillEffectCommand">;

}  // namespace battle
