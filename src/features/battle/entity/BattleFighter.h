// One fighter on the field. It keeps its entry of the record and its avatar in step, and plays its
// rounds.
#pragma once

#include <memory>

#include "features/battle/avatar/BattleAvatar.h"
#include "features/battle/flow/Battlefield.h"
#include "foundation/common/Params.h"

class Command;

namespace battle {

class BattleFighter {
public:
    /// `needFlip` is true for the right team.
    BattleFighter(FighterInfo& info, const Params& content, bool needFlip);

    /// Not to be kept: a transformation replaces it.
    BattleAvatar& avatar() const { return *_avatar; }
    FighterInfo& info() const { return _info; }

    float x() const { return _avatar->getPosition().x; }
    float y() const { return _avatar->getPosition().y; }
    void setY(float y) { _avatar->setPositionY(y); }
    void addToStage(engine::Node& layer, engine::Vec2 position);

    Amount curHp() const { return _info.curHp(); }
    Amount curPower() const { return _info.curPower(); }
    /// Never below 0. Rising from there brings the living look back; falling to it greys nobody.
    void setCurHp(Amount hp);
    void setCurPower(Amount power);
    void showUp();
    void fadeOut();

    void addBuff(int buffId, const Callback<>& onShown = nullptr);
    void removeBuff(int buffId);

    /// Replaces the avatar by one made from the info as it is now.
    void resetAvatar();

    // `onEnd` comes once, however the round ends; at once if the fighter is still attacking.

    void attack(const RoundPtr& round, const Callback<>& onEnd);
    void counterAttack(const RoundPtr& round, const Callback<>& onEnd);

private:
    using MacroChoice = std::shared_ptr<Command> (*)(const RoundResult&);

    void setupAvatar();
    void play(MacroChoice choose, const RoundPtr& round, const Callback<>& onEnd);

    FighterInfo& _info;
    Params _content;
    bool _needFlip;
    bool _attacking = false;
    IdList _buffs;
    std::shared_ptr<BattleAvatar> _avatar;
};

}  // namespace battle
