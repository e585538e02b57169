/*
 * Turns records into battles and plays them from a queue whose front is the running one. The
 * callback given to each battle removes it and starts the next.
 */
#include "features/battle/BattleManager.h"

#include "engine/Director.h"
#include "engine/gfx/TextureCache.h"
#include "features/battle/BattleClient.h"
#include "foundation/util/log.h"
#include "foundation/util/tableprint.h"

namespace battle {

BattleManager::BattleManager()
    : _kickOut(message::helper::addSocketEventHandler(message::helper::ONLINE_STATE_CHANGED_KICKOUT,
                                                      [this] { dropBattles(); })) {}

std::shared_ptr<BattleBase> BattleManager::playBattleResult(nxq::View record, BattleParams params) {
    util::log::info("BattleManager:playBattleResult");
    util::tableprint::info(record);

    std::shared_ptr<BattleBase> fight;
    try {
        // A malformed record throws before anything is queued, so the running battle is not
        // affected.
        fight = BattleBuilder::buildBattle(
            BattleResult::parseServerResponce(record, std::move(params)));
    } catch (const MalformedRecord& fault) {
        util::log::error("cannot play the battle record:", fault.what());
        return nullptr;
    }
    _battles.push_back(fight);
    // A size of 1 means that nothing was playing. Otherwise the end of the battle ahead starts
    // this one.
    if (_battles.size() == 1) playFirst();
    return fight;
}

void BattleManager::fightWithWildPet(int sid, int cmid) {
    BattleClient::fightWildMonster(sid, cmid, [this](nxq::View reply) {
        playBattleResult(reply["br"], {.battleName = "打野怪"});
    });
}

void BattleManager::playFirst() {
    if (_battles.empty()) return;
    // Pictures that nothing shows make room for the battle's own.
    engine::TextureCache::getInstance().removeUnusedTextures();
    _battles.front()->play([this] {
        // The battle holds this callback, so it must outlive `pop_front`, which may drop the last
        // other reference.
        engine::Director::getInstance().releaseLater(_battles.front());
        _battles.pop_front();
        playFirst();
    });
}

void BattleManager::dropBattles() {
    // The queue is emptied first, so `runningBattle` is already null while the battles stop.
    for (const auto& fight : std::exchange(_battles, {})) fight->stop();
}

}  // namespace battle
