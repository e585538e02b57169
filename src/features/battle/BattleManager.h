// The one door through which a battle record enters playback.
#pragma once

#include <deque>
#include <memory>

#include "engine/Context.h"
#include "engine/Subscription.h"
#include "features/battle/BattleEvent.h"
#include "features/battle/BattleParams.h"
#include "features/battle/entity/BattleBase.h"
#include "native/Value.h"

namespace battle {

/// Owns each battle until its ON_BATTLE_DISPOSE has been dispatched. Battles play one at a time, in
/// the order in which they came. A kick-out drops them all, and dispatches nothing.
class BattleManager : public engine::Singleton<BattleManager> {
public:
    BattleManager();

    /// Null for an absent or malformed record, which is logged and shows nothing.
    ///
    ///     const auto fight = BattleManager::getInstance().playBattleResult(reply["br"], params);
    ///     if (!fight) return giveUp();
    ///     keep(fight->addEventListener(BattleEvent::ON_BATTLE_DISPOSE,
    ///                                  [this](const BattleEvent& end) {
    ///                                      showReward(end.isCurUserWiner());
    ///                                  }));
    std::shared_ptr<BattleBase> playBattleResult(nxq::View record, BattleParams params = {});

    void fightWithWildPet(int sid, int cmid);

    /// Null while none is playing.
    BattleBase* runningBattle() const { return _battles.empty() ? nullptr : _battles[0].get(); }

    void shutdown() { dropBattles(); }

private:
    void playFirst();
    void dropBattles();

    std::deque<std::shared_ptr<BattleBase>> _battles;
    engine::Subscription _kickOut;
};

struct BattleBuilder : engine::Singleton<BattleBuilder> {
    static std::shared_ptr<BattleBase> buildBattle(BattleResult result) {
        return std::make_shared<BattleBase>(std::move(result));
    }
};

}  // namespace battle
