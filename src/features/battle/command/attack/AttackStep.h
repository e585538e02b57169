// The base of the steps of which one round is made.
#pragma once

#include <functional>
#include <vector>

#include "features/battle/command/BattleStep.h"
#include "features/battle/entity/BattleFighter.h"

namespace battle {

class AttackStep : public BattleStep {
protected:
    const RoundResult& round() const {
        return BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_ROUND_RESULT);
    }
    const std::vector<SkillResult>& targets() const { return round().targetSkillResults; }
    /// Known from the BeforeAttackCommand on.
    BattleFighter& attacker() const {
        return BattleContentUtil::needContentProperty(content,
                                                      BattleContentUtil::PN_SOURCE_FIGHTER);
    }
    /// Null for one who is not on the field.
    BattleFighter* fighterOf(const SkillResult& target) const;

    /// Goes on with `rest` the next time that the fighter's avatar dispatches the moment.
    void awaitMoment(const BattleFighter& fighter, EventName<> moment, std::function<void()> rest);
    void reorderAndFinish();
};

/// A step that has nothing to do in a round without targets.
class TargetedStep : public AttackStep {
protected:
    virtual void play() = 0;

private:
    void run() final { targets().empty() ? finish() : play(); }
};

}  // namespace battle
