/*
 * Plays the parts of a round: changes before the attack, the ultimate skill's movie and glow, the
 * effects with their strike numbers, and changes after it. BeforeAttackCommand must run first,
 * since it stores the fighter that attacker() returns to the others. Numbers are added up along
 * the way, and AfterAttackCommand finally replaces HP and power with the record's final values
 * where it has them. Work that ends later is joined by SemaphoreHelper, so a step finishes only
 * when its last part has reported.
 */
#include "features/battle/command/attack/commonSteps.h"

#include "features/battle/cache/UniqueSkillMovieConfig.h"
#include "features/battle/command/SemaphoreHelper.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/config/SkillConfig.h"
#include "features/battle/entity/BattleBase.h"
#include "features/battle/entity/BattleContainer.h"
#include "features/battle/entity/BattlePlayer.h"
#include "features/battle/util/BattleNumUnitUtil.h"
#include "features/battle/util/BattleUtil.h"
#include "foundation/CoordinateController.h"

namespace battle {
namespace {

using Numbers = SkillNumResult;

/// One fighter's share of a round.
struct Share {
    /// Null for one who is not on the field.
    BattleFighter* fighter;
    // Points into the round's record, so a share must not outlive it.
    const Numbers* numbers;
    // A fighter who targets himself has two shares, and this tells them apart.
    bool isTarget;
};

/// The attacker's and then the targets', leaving out those without numbers.
std::vector<Share> sharesOf(const RoundResult& round, const BattleBase& fight) {
    // Shares with a null fighter stay in the list: applyUnits passes them on, while applyChanges
    // drops them.
    std::vector<Share> shares;
    if (const auto& numbers = round.sourceSkillNumResult) {
        shares.push_back(
            {fight.findFighter(round.sourcePlayerName, round.sourceCharacterId), &*numbers, false});
    }
    for (const SkillResult& target : round.targetSkillResults) {
        if (!target.numResult) continue;
        shares.push_back({fight.findFighter(target.targetPlayerName, target.targetCharacterId),
                          &*target.numResult, true});
    }
    return shares;
}

void setFinalValues(BattleFighter* fighter, const std::optional<Numbers>& numbers) {
    if (!fighter || !numbers) return;
    // A final value replaces the running total, and a missing one leaves the present value as it
    // is.
    fighter->setCurHp(numbers->finalHp.value_or(fighter->curHp()));
    fighter->setCurPower(numbers->finalPower.value_or(fighter->curPower()));
    if (fighter->curHp() <= 0) fighter->fadeOut();
}

/// Greys nobody: the final values do.
void applyStrike(BattleFighter& fighter, const std::optional<Numbers>& numbers,
                 double coefficient = 1, bool critical = false) {
    if (!numbers) return;
    if (!numbers->attackHps.empty()) {
        // One bubble shows the total, so hits of -30 and -20 appear as -50. An empty list shows no
        // bubble rather than a 0.
        fighter.avatar().showBubble(BattleUtil::sum(0, numbers->attackHps), coefficient, critical);
    }
    // The coefficient and the critical flag affect only the bubble; HP changes by the plain sum.
    fighter.setCurHp(BattleUtil::sum(fighter.curHp(), numbers->attackHps));
    fighter.setCurPower(BattleUtil::sum(fighter.curPower(), numbers->attackPowers));
}

}  // namespace

// Pointers to members choose which fields of the numbers to read, so that applyUnits and
// applyChanges serve both moments with the same code.
const ChangeStep::Timing ChangeStep::BEFORE{.units = &Numbers::beforeNumUnit,
                                            .hps = &Numbers::beforeHps,
                                            .powers = &Numbers::beforePowers,
                                            .newBuffs = &Numbers::beforeBuffNew,
                                            .deletedBuffs = &Numbers::beforeBuffDelete,
                                            .hpsOfSelfTarget = true};
const ChangeStep::Timing ChangeStep::AFTER{.units = &Numbers::afterNumUnit,
                                           .hps = &Numbers::afterHps,
                                           .powers = &Numbers::afterPowers,
                                           .newBuffs = &Numbers::afterBuffNew,
                                           .deletedBuffs = &Numbers::afterBuffDelete,
                                           .hpsOfSelfTarget = false};

void ChangeStep::applyUnits(const Timing& timing) {
    // Collects the units of all shares first, so that they are handled as one list with a single
    // completion.
    BattleNumUnitUtil units(battle());
    for (const Share& share : sharesOf(round(), battle())) {
        for (const NumUnit& unit : share.numbers->*timing.units) {
            units.addFighterUnitPair(share.fighter, unit);
        }
    }
    units.handleNumUnitList(finishLater());
}

void ChangeStep::applyChanges(const Timing& timing, const Callback<>& onShown) {
    auto shares = sharesOf(round(), battle());
    // Must come before the count below is taken, and the loops dereference each fighter.
    std::erase_if(shares, [](const Share& share) { return !share.fighter; });

    for (const auto& [fighter, numbers, isTarget] : shares) {
        // With AFTER, an attacker who is also a target gets the HP changes of his source share
        // only. Powers and buffs of both shares still apply, and with BEFORE so do both lists of
        // HP.
        if (isTarget && fighter == &attacker() && !timing.hpsOfSelfTarget) continue;
        BattleUtil::handleHpChangesSingle(numbers->*timing.hps, *fighter);
    }
    for (const Share& share : shares) {
        BattleUtil::handlePowerChangesSingle(share.numbers->*timing.powers, *share.fighter);
    }
    // Each share reports once, at once if it has no new buffs. With two shares, one adding two
    // buffs and one adding none, `onShown` comes when both buffs show. Without shares it is called
    // right here.
    const SemaphoreHelper shown(shares.size(), onShown);
    for (const Share& share : shares) {
        BattleUtil::handleBuffChangesSingle(share.numbers->*timing.newBuffs,
                                            share.numbers->*timing.deletedBuffs, *share.fighter,
                                            shown);
    }
}

// Only a fighter who is on the field is given a round, and players leave only between ticks.
void BeforeAttackCommand::run() {
    const std::string& name = round().sourcePlayerName;
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_SOURCE_PLAYER,
                                          std::ref(*battle().getPlayerByName(name)));
    // Stored before applyChanges, which already asks for attacker().
    BattleContentUtil::setContentProperty(
        content, BattleContentUtil::PN_SOURCE_FIGHTER,
        std::ref(*battle().findFighter(name, round().sourceCharacterId)));
    applyChanges(BEFORE, finishLater());
}

void AfterAttackCommand::run() {
    // The final values wait until the new buffs show, so that they come after all the changes of
    // this step.
    applyChanges(AFTER, later([this] {
                     for (const SkillResult& target : targets()) {
                         setFinalValues(fighterOf(target), target.numResult);
                     }
                     // Comes after the targets, so for an attacker who hit himself the source's
                     // final values win: 80 as a target and 75 as the source leaves 75.
                     setFinalValues(&attacker(), round().sourceSkillNumResult);
                     finish();
                 }));
}

void UniqueSkillEffectCommand::run() {
    // A round without targets still counts as executed if its code is TYPE_NORMAL.
    const bool executed =
        !targets().empty() || round().skillExecuteCode == SkillExecuteDefine::TYPE_NORMAL;
    if (!executed || round().skillId != attacker().info().uniqueSkill()) return finish();
    // A skill without a movie gives -1 and goes straight to the glow, which otherwise follows the
    // movie.
    UniqueSkillMovieConfig::skillMoviePngNum(round().skillId) > 0 ? playMovie() : playGlow();
}

void UniqueSkillEffectCommand::playMovie() {
    const auto& screen = CoordinateController::getInstance();
    const bool mirrored = attacker().avatar().needFlip();
    _movie.emplace(cache(), UniqueSkillMovieConfig::moviePath(round().skillId));
    // Mirroring turns the picture about its origin, so it then extends to the left and must hang
    // from the right corner: a point 300 to the right of the origin lands 300 to its left.
    _movie->show(container().movieLayerAbove(),
                 mirrored ? screen.getRightTop() : screen.getLeftTop());
    if (mirrored) {
        _movie->mirror();
        // The words are turned a second time within the mirrored movie, which cancels the first.
        _movie->keepWordsReadable();
    }
    _movie->playOnce(later([this] { playGlow(); }));
}

void UniqueSkillEffectCommand::playGlow() {
    attacker().avatar().uniqueSkillEffectAction(finishLater());
}

void PlayEffectCommand::play() {
    awaitMoment(attacker(), BattleEffectEvent::ATTACK_EFFECT_START, [this] {
        // Created only when the attacker's moment comes. There is at least one target here, and
        // playOn must report exactly once for each, even for one it skips.
        const SemaphoreHelper played(targets().size(), finishLater());
        for (const SkillResult& result : targets()) playOn(result, played);
    });
}

void PlayEffectCommand::playOn(const SkillResult& result, const Callback<>& onDone) {
    BattleFighter* target = result.effect ? fighterOf(result) : nullptr;
    // Reports at once, or the count would never reach zero. No strike numbers are shown for this
    // target.
    if (!target) return onDone();

    // Two things must end, in either order: the avatar's effect and the showing of the numbers.
    const SemaphoreHelper effectAndNumbers(2, onDone);
    // Listens before the effect starts, so that a moment dispatched during its start is not
    // missed.
    awaitMoment(*target, BattleEffectEvent::ATTACKED_SHOW_BUBBLE, [=, this, &result] {
        showNumbers(result, *target);
        effectAndNumbers.success();
    });

    const SkillDefine& skill =
        BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_SKILLDEFINE);
    BattleAvatar& avatar = target->avatar();
    if (skill.use == SkillUse::HEAL) return avatar.healEffect(effectAndNumbers);
    if (skill.use == SkillUse::BUFF) return avatar.magicedEffect(effectAndNumbers);
    avatar.attackedEffectAction(attacker().info().raceTypeIds(), skill.type == SkillTypes::CLOSE,
                                result, effectAndNumbers);
}

void PlayEffectCommand::showNumbers(const SkillResult& result, BattleFighter& target) {
    // The attacker's own numbers belong to the whole round. With three targets this runs three
    // times, but only the first call applies them.
    if (!std::exchange(_attackerNumbersShown, true)) {
        applyStrike(attacker(), round().sourceSkillNumResult);
    }
    const double coefficient = BattleUtil::getRestraintCoefficient(
        attacker(), target,
        BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_CONFIG));
    applyStrike(target, result.numResult, coefficient, result.critical);
}

}  // namespace battle
