// The animations of an avatar, which makes and starts them. Their offsets serve both teams alike.
#pragma once

#include <optional>
#include <string_view>

#include "features/battle/avatar/ActionBase.h"

namespace battle::action {

/// The leap to the target of a close attack.
class JumpTo : public ActionBase {
public:
    JumpTo(BattleAvatar& owner, engine::Vec2 target) : ActionBase(owner), _target(target) {}

private:
    void play() override;

    engine::Vec2 _target;
};

/// One timed move: the jump back, or a pause.
class Move : public ActionBase {
public:
    Move(BattleAvatar& owner, engine::Action move) : ActionBase(owner), _move(std::move(move)) {}

private:
    void play() override { runMove(_move); }

    engine::Action _move;
};

class JumpBack : public Move {
public:
    JumpBack(BattleAvatar& owner, engine::Vec2 home);
};

/// Leaves the avatar in its last pose, for the jump back to undo.
class CloseAttack : public ActionBase {
public:
    explicit CloseAttack(BattleAvatar& owner)
        : ActionBase(owner, BattleEffectEvent::ATTACK_EFFECT_START) {}

private:
    void play() override;
};

class RemoteAttack : public ActionBase {
public:
    RemoteAttack(BattleAvatar& owner, const IdList& raceTypeIds);

private:
    void play() override;

    FrameRange _range;
};

/// The cast of a heal, a buff or a summon.
class UseMagic : public ActionBase {
public:
    explicit UseMagic(BattleAvatar& owner)
        : ActionBase(owner, BattleEffectEvent::ATTACK_EFFECT_START) {}

private:
    void play() override;
};

class UniqueSkillEffect : public ActionBase {
public:
    explicit UniqueSkillEffect(BattleAvatar& owner) : ActionBase(owner) {}

private:
    void play() override;
};

class CounterEffect : public ActionBase {
public:
    explicit CounterEffect(BattleAvatar& owner) : ActionBase(owner) {}

private:
    void play() override;
};

/// One effect movie over the card.
class PlayAvatarEffect : public ActionBase {
public:
    PlayAvatarEffect(BattleAvatar& owner, std::string_view movie)
        : ActionBase(owner, BattleEffectEvent::ATTACKED_SHOW_BUBBLE), _movie(movie) {}

private:
    void play() override;

    std::string_view _movie;
};

/// Being hit: a blow, a block, a miss or an immunity, after the impact if it came from afar.
class AttackedEffect : public ActionBase {
public:
    AttackedEffect(BattleAvatar& owner, const IdList& attackerRaceTypeIds, bool close,
                   const SkillResult& result);

private:
    void play() override;
    void react();
    void playBlow();
    void playBlock();
    void playMiss();
    void playImmunity();

    FrameRange _impact;
    bool _close;
    bool _miss;
    bool _immunity;
    bool _critical;
    std::optional<bool> _block;
};

}  // namespace battle::action
