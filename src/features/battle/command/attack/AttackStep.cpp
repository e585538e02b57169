#include "features/battle/command/attack/AttackStep.h"

#include "features/battle/entity/BattleBase.h"

namespace battle {

BattleFighter* AttackStep::fighterOf(const SkillResult& target) const {
    return battle().findFighter(target.targetPlayerName, target.targetCharacterId);
}

// A listener that removes itself makes the dispatch skip the next one. That one is not lost: each
// listener is added together with an action that dispatches the moment once more.
void AttackStep::awaitMoment(const BattleFighter& fighter, EventName<> moment,
                             std::function<void()> rest) {
    const auto listener = std::make_shared<engine::Subscription>();
    *listener = fighter.avatar().dispatcher().addEventListener(
        moment, [listener, goOn = later(std::move(rest))] {
            listener->reset();
            goOn();
        });
}

void AttackStep::reorderAndFinish() {
    battle().reorderAllPlayer();
    finish();
}

}  // namespace battle
