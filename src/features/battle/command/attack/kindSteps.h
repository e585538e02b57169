// The steps that belong to one kind of round. Only the approach and the counter can fail.
#pragma once

#include "features/battle/command/attack/AttackStep.h"

namespace battle {

using WarmUpCommand = Named<"WarmUpCommand">;

/// Jumps before the one affected target.
struct ApproachCommand : Named<"ApproachCommand", TargetedStep> {
    void play() override;
};

struct PlayCloseActionCommand : Named<"PlayCloseActionCommand", TargetedStep> {
    void play() override { attacker().avatar().closeAttack(finishLater()); }
};

struct ReturnCommand : Named<"ReturnCommand", TargetedStep> {
    void play() override;
};

/// The whole round of a target who strikes back.
struct CounterCommand : Named<"CounterCommand", TargetedStep> {
    void play() override;
};

/// One point lower, the caster is drawn in front of its row.
struct RemoteAttackPrepareCommand : Named<"RemoveAttackPrepareCommand", AttackStep> {
    void run() override;
};

struct PlayRemoteActionCommand : Named<"PlayRemoteActionCommand", TargetedStep> {
    void play() override {
        attacker().avatar().remoteAttackAction(attacker().info().raceTypeIds(), finishLater());
    }
};

struct RecoverActionCommand : Named<"RecoverActionCommand", AttackStep> {
    void run() override;
};

struct CastStep : TargetedStep {
    void play() override { attacker().avatar().useMagic(finishLater()); }
};

using PlayHealActionCommand = Named<"PlayHealActionCommand", CastStep>;
using PlayMagicActionCommand = Named<"PlayMagicActionCommand", CastStep>;
using PlaySummonActionCommand = Named<"PlaySummonActionCommand", CastStep>;

/// Shows the affected targets, who have been hidden until the cast lands.
struct PlaySummonEffectCommand : Named<"PlaySummonEffectCommand", TargetedStep> {
    void play() override;
    void summon(const SkillResult& result, const Callback<>& onDone);
};

}  // namespace battle
