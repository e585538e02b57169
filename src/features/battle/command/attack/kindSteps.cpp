/*
 * Carries out the steps in which a round's attacker moves up to a target and back, a target
 * strikes back, or summoned fighters appear. The approach stores the attacker's position in the
 * shared content and the return reads it from there, so the approach must run first. The ranged
 * steps shift y by one point down and later one up, so they must run as a pair. Where an animation
 * is involved, the step ends in the callback handed to it.
 */
#include "features/battle/command/attack/kindSteps.h"

#include <algorithm>

#include "features/battle/command/SemaphoreHelper.h"

namespace battle {
namespace {

constexpr const char* NOT_ONE_TARGET = "Unexpected target number in CLOSE_ATTACK !";

auto countAffected(const std::vector<SkillResult>& targets) {
    return std::ranges::count(targets, true, &SkillResult::effect);
}

// This is an offset from the fighter's own x. The approach uses it to make both fronts meet: a
// target at 600 with its front at -40 and an attacker with its front at 40 give a landing x of 600
// - 40 - 40 = 520.
float frontOf(const BattleFighter& fighter) {
    return fighter.avatar().getAvatarPos(AvatarPosTypes::BOTTOM_FRONT).x;
}

}  // namespace

void ApproachCommand::play() {
    if (countAffected(targets()) != 1) {
        util::log::error(NOT_ONE_TARGET);
        return failWith(NOT_ONE_TARGET);
    }
    const SkillResult& result = *round().firstAffectedTarget();
    const BattleFighter* target = fighterOf(result);
    if (!target) {
        return failWith(
            fmt::format("Can't locate target figter with id = {}", result.targetCharacterId));
    }

    // Stored even when the attacker is its own target and does not jump, because the return step
    // needs both values in either case.
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_FIGHTER_ORG_X,
                                          attacker().x());
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_FIGHTER_ORG_Y,
                                          attacker().y());
    if (target == &attacker()) return reorderAndFinish();
    // One point lower, the attacker is drawn in front of its target.
    attacker().avatar().jumpTo(
        {target->x() + frontOf(*target) - frontOf(attacker()), target->y() - 1},
        later([this] { reorderAndFinish(); }));
}

void ReturnCommand::play() {
    attacker().avatar().BackTo(
        {BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_FIGHTER_ORG_X),
         BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_FIGHTER_ORG_Y)},
        later([this] { reorderAndFinish(); }));
}

void CounterCommand::play() {
    // No affected target is an ordinary end here, unlike in the approach.
    if (countAffected(targets()) > 1) return failWith(NOT_ONE_TARGET);
    const SkillResult* result = round().firstAffectedTarget();
    BattleFighter* target = result && result->counter ? fighterOf(*result) : nullptr;
    if (!target) return finish();

    // The callback below copies this pointer, which keeps the reversed round alive until the
    // counter effect is over.
    const auto reversed = std::make_shared<RoundResult>(
        round().reverseToCounterResult(target->info().normalSkill()).value());
    target->avatar().counterEffect(
        later([=, this] { target->counterAttack(reversed, finishLater()); }));
}

void RemoteAttackPrepareCommand::run() {
    attacker().setY(attacker().y() - 1);
    reorderAndFinish();
}

void RecoverActionCommand::run() {
    attacker().setY(attacker().y() + 1);
    reorderAndFinish();
}

void PlaySummonEffectCommand::play() {
    awaitMoment(attacker(), BattleEffectEvent::ATTACK_EFFECT_START, [this] {
        // The helper is given the number of targets, so `summon` calls back on each of its paths,
        // for unaffected and unfound fighters too.
        const SemaphoreHelper appeared(targets().size(), finishLater());
        for (const SkillResult& result : targets()) summon(result, appeared);
    });
}

void PlaySummonEffectCommand::summon(const SkillResult& result, const Callback<>& onDone) {
    if (!result.effect) return onDone();
    if (const BattleFighter* target = fighterOf(result))
        return target->avatar().summonAppear(onDone);
    util::log::error("a summoned fighter is not on the field:", result.targetPlayerName,
                     result.targetCharacterId);
    onDone();
}

}  // namespace battle
