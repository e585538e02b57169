/*
 * Keeps a fighter's record and the avatar that shows it in step: health and power go through
 * setters that store the value and then update the avatar. The constructor builds the avatar, and
 * addToStage puts it into a layer. resetAvatar swaps in a new one, which takes over the place,
 * depth and buffs of the old. Attacks and counterattacks share play, which builds a table for the
 * attack and lets one run at a time.
 */
#include "features/battle/entity/BattleFighter.h"

#include <algorithm>

#include "features/battle/command/attack/macros.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/entity/BattleBase.h"
#include "features/battle/entity/BattleContainer.h"
#include "features/battle/util/BattleContentUtil.h"
#include "foundation/util/log.h"
#include "foundation/util/number.h"

namespace battle {
namespace {

constexpr Amount FULL_POWER = 100;

}  // namespace

BattleFighter::BattleFighter(FighterInfo& info, const Params& content, bool needFlip)
    : _info(info), _content(content), _needFlip(needFlip) {
    setupAvatar();
}

void BattleFighter::setupAvatar() {
    const AvatarStage stage{
        BattleContentUtil::getContentProperty(_content, BattleContentUtil::PN_BATTLE_CACHE),
        BattleContentUtil::needContentProperty(_content, BattleContentUtil::PN_CONTAINER)
            .movieLayerAbove()
            .shared_from_this()};
    _avatar = engine::create<BattleAvatar>(_info, stage, _needFlip);
    _avatar->setName(fmt::format("{}{}", _needFlip ? "right" : "left", _info.id()));
    // Writes the present values back to fill the new avatar; old and new health are equal, so this
    // never counts as a revival.
    setCurHp(curHp());
    setCurPower(curPower());
    if (_info.isSummoned()) _avatar->summonDisappear();
}

void BattleFighter::addToStage(engine::Node& layer, engine::Vec2 position) {
    layer.addChild(_avatar).setPosition(position);
}

void BattleFighter::setCurHp(Amount hp) {
    // Tested before the old health is overwritten: 0 to 30 is a revival, 10 to 30 is not. A value
    // of -5 is stored as 0.
    const bool revived = curHp() <= 0 && hp > 0;
    _info.setCurHp(std::max<Amount>(hp, 0));
    _avatar->setBlood(util::number::percent(curHp(), _info.maxHp()));
    if (revived) showUp();
}

void BattleFighter::setCurPower(Amount power) {
    _info.setCurPower(power);
    _avatar->setEnergy(util::number::percent(power, FULL_POWER));
}

void BattleFighter::showUp() {
    util::log::info("showUp");
    _avatar->showUp();
}

void BattleFighter::fadeOut() {
    util::log::info("fadeOut");
    _avatar->fadeOut();
}

void BattleFighter::addBuff(int buffId, const Callback<>& onShown) {
    _buffs.push_back(buffId);
    _avatar->addBuff(buffId, onShown);
}

void BattleFighter::removeBuff(int buffId) {
    // An id may be held more than once; one call drops one entry.
    if (const auto held = std::ranges::find(_buffs, buffId); held != _buffs.end()) {
        _buffs.erase(held);
    }
    _avatar->removeBuff(buffId);
}

void BattleFighter::resetAvatar() {
    // setupAvatar replaces the member, so the old avatar is held here until its place has been
    // read. It must have a parent.
    const auto former = _avatar;
    setupAvatar();
    BattleContentUtil::needContentProperty(_content, BattleContentUtil::PN_BATTLE_CACHE)
        .addPetPicture(_info.raceId());
    _avatar->setLocalZOrder(former->getLocalZOrder());
    addToStage(*former->getParent(), former->getPosition());
    // Goes to the avatar directly, since the fighter's own addBuff would append to the list being
    // walked.
    for (const int buffId : _buffs) _avatar->addBuff(buffId);
    // Last, because whoever still waits for the former avatar goes on from here.
    former->dispose();
}

void BattleFighter::attack(const RoundPtr& round, const Callback<>& onEnd) {
    play(chooseAttackMacro, round, onEnd);
}

void BattleFighter::counterAttack(const RoundPtr& round, const Callback<>& onEnd) {
    play(chooseCounterMacro, round, onEnd);
}

void BattleFighter::play(MacroChoice choose, const RoundPtr& round, const Callback<>& onEnd) {
    // A request during a running attack gets its onEnd at once, so that its caller is not left
    // waiting.
    if (std::exchange(_attacking, true)) return onEnd();

    // A separate table for each attack, so that entries such as the round and skill do not land in
    // the battle's table.
    const Params content;
    [&](auto... keys) {
        (BattleContentUtil::setContentProperty(
             content, keys, BattleContentUtil::getContentProperty(_content, keys)),
         ...);
    }(BattleContentUtil::PN_BATTLE, BattleContentUtil::PN_BATTLE_CONFIG,
      BattleContentUtil::PN_CONTAINER, BattleContentUtil::PN_EVENT_DISPATCHER,
      BattleContentUtil::PN_WINNER_TEAM_ID, BattleContentUtil::PN_BATTLE_CACHE);
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_SKILLDEFINE,
                                          BattleConfig::getSkillDefineById(round->skillId));
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_ROUND_RESULT, round);

    runCommand(choose(*round), content, [this, onEnd](const CommandEvent&) {
        // Cleared before onEnd, which may start this fighter's next attack. Success and failure
        // both end here.
        _attacking = false;
        onEnd();
    });
}

}  // namespace battle
