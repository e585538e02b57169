/*
 * Defines the list of steps for each kind of round and picks the list that suits a given round. A
 * kind puts its own steps between a shared opening and closing, and the order of the template
 * arguments matters, since the approach, for instance, has to come before the return. The two
 * choosers look up the round's skill in the configuration and return a new macro object.
 */
#include "features/battle/command/attack/macros.h"

#include "features/battle/command/attack/commonSteps.h"
#include "features/battle/command/attack/kindSteps.h"
#include "features/battle/config/BattleConfig.h"
#include "foundation/common/MacroCommand.h"

namespace battle {
namespace {

/// Every round opens and closes in the same way.
template <CommandName NAME, class... Groups>
using Round = Named<NAME, Macro<BeforeAttackResultObjectCommand, BeforeAttackCommand, Groups...,
                                AfterAttackCommand, AfterAttackResultObjectCommand>>;

// With the two swapped, the targets could miss a close strike, because it lands as soon as it
// starts.
template <class Action>
using WithEffect = Parallel<PlayEffectCommand, Action>;

using CloseAttackCommand =
    Round<"CloseAttackCommand", UniqueSkillEffectCommand, WarmUpCommand, ApproachCommand,
          ShowSkillNameCommand, WithEffect<PlayCloseActionCommand>, ReturnCommand,
          ClearUniqueSkillEffectCommand, CounterCommand>;

using CloseCounterCommand =
    Round<"CloseCounterCommand", WarmUpCommand, ApproachCommand, WithEffect<PlayCloseActionCommand>,
          ReturnCommand, CounterCommand>;

using RemoteAttackCommand =
    Round<"RemoteAttackCommand", UniqueSkillEffectCommand, ShowSkillNameCommand,
          RemoteAttackPrepareCommand, WithEffect<PlayRemoteActionCommand>, RecoverActionCommand,
          ClearUniqueSkillEffectCommand>;

using RemoteCounterCommand = Round<"RemoteCounterCommand", RemoteAttackPrepareCommand,
                                   WithEffect<PlayRemoteActionCommand>, RecoverActionCommand>;

using HealCommand = Round<"HealCommand", WithEffect<PlayHealActionCommand>>;

using MagicCommand = Round<"MaginCommand", WithEffect<PlayMagicActionCommand>>;

using SummonCommand =
    Round<"SummonCommand", Parallel<PlaySummonActionCommand, PlaySummonEffectCommand>>;

using AttackDisalbeCommand = Round<"AttackDisalbeCommand">;

}  // namespace

std::shared_ptr<Command> chooseAttackMacro(const RoundResult& round) {
    const SkillExecuteDefine* execution =
        BattleConfig::getSkillExecutDefine(round.skillExecuteCode);
    // A round without an execute definition gives null here and goes on to the choice by skill. A
    // disabled attack plays just the shared opening and closing steps.
    if (execution && execution->type == SkillExecuteDefine::TYPE_ATTACK_DISABLE) {
        return std::make_shared<AttackDisalbeCommand>();
    }
    const SkillDefine skill = BattleConfig::getSkillDefineById(round.skillId);
    // Use is tested before reach, so a healing skill of the close type still plays as a heal and
    // its caster does not approach anyone.
    if (skill.use == SkillUse::HEAL) return std::make_shared<HealCommand>();
    if (skill.use == SkillUse::BUFF) return std::make_shared<MagicCommand>();
    if (skill.type == SkillTypes::CLOSE) return std::make_shared<CloseAttackCommand>();
    if (skill.type2 == SkillTypes::SUMMON) return std::make_shared<SummonCommand>();
    // Whatever no test above has claimed plays as a ranged attack.
    return std::make_shared<RemoteAttackCommand>();
}

// Use and summoning play no part here: a skill that is not close gets the ranged counter.
std::shared_ptr<Command> chooseCounterMacro(const RoundResult& round) {
    if (BattleConfig::getSkillDefineById(round.skillId).type == SkillTypes::CLOSE) {
        return std::make_shared<CloseCounterCommand>();
    }
    return std::make_shared<RemoteCounterCommand>();
}

}  // namespace battle
