#include "features/battle/entity/BattleBase.h"

#include "connection/session.h"
#include "features/battle/BattleEvent.h"
#include "features/battle/command/PlayBattleCommand.h"
#include "features/battle/entity/BattleContainer.h"
#include "features/battle/entity/BattleDepthManager.h"
#include "features/battle/entity/BattlePlayer.h"
#include "foundation/util/log.h"

namespace battle {

BattleBase::BattleBase(BattleResult result)
    : _result(std::move(result)),
      _container(std::make_unique<BattleContainer>()),
      _depthManager(std::make_unique<BattleDepthManager>()) {}

BattleBase::~BattleBase() {
    stop();
}

void BattleBase::play(Callback<> onOver) {
    if (std::exchange(_started, true)) return;
    _onOver = std::move(onOver);
    executeCommand(std::make_shared<PlayBattleCommand>(), getFilledBattleContent());
}

void BattleBase::executeCommand(const std::shared_ptr<Command>& command, const Params& content) {
    runCommand(command, content, guarded([](const CommandEvent& end) {
                   if (end.getName() == CommandEvent::SUCCEED.text) return;
                   runCommand<DisposeBattlefieldCommand>(*end.getParams());
               }));
}

void BattleBase::stop() {
    _started = true;
    _onOver = nullptr;
    releaseGuard();
    _container->clear();
    _players.clear();
    *_depthManager = {};
    _roster.clear();
}

void BattleBase::reportDisposed(bool isCurUserWiner) {
    const auto onOver = _onOver;
    stop();
    const BattleEvent event(BattleEvent::ON_BATTLE_DISPOSE,
                            Params().set(BattleEvent::IS_CUR_USER_WINER, isCurUserWiner));
    engine::callSafely([&] { dispatchEvent(event); });
    onOver();
}

Params BattleBase::getFilledBattleContent() {
    Params content;
    content.lend(PN_EVENT_DISPATCHER, *this)
        .lend(PN_BATTLE, *this)
        .lend(PN_BATTLE_INFO, _result.battleInfo)
        .lend(PN_BATTLE_FLOW, _result.battleFlow)
        .lend(PN_EXTRA_EXP_RESULT, _result.extraExpResult)
        .lend(PN_BUFFER_NEEDED, _result.buffersNeeded)
        .lend(PN_CONTAINER, *_container)
        .set(PN_WINNER_TEAM_ID, _result.winerTeamId)
        .set(PN_BATTLE_TYPE, _result.battleType)
        .set(PN_IS_CUR_USER_WINNER, _result.isWinner(session().nickName));

    const auto lendIfPresent = [&](auto key, auto& part) {
        if (part) content.lend(key, *part);
    };
    lendIfPresent(PN_ITEM_RESULT, _result.itemResult);
    lendIfPresent(PN_CATCH_RESULT, _result.catchPetResult);
    lendIfPresent(PN_GAIN_EXP_RESULT, _result.gainExpResult);
    lendIfPresent(PN_NPC_BLESS_RESULT, _result.npcBlessResult);
    lendIfPresent(PN_DROP_ITEM_DATA, _result.dropItemDatas);
    lendIfPresent(PN_EXTRA_BONUS_DATA, _result.extraBonusDatas);
    return content;
}

void BattleBase::registerPlayer(std::unique_ptr<BattlePlayer> player) {
    for (const auto& fighter : player->fighterList()) _depthManager->registerFighter(*fighter);
    _players[player->playerInfo().playerName] = player.get();
    _roster.push_back(std::move(player));
}

void BattleBase::removePlayer(const BattlePlayer& player) {
    for (const auto& fighter : player.fighterList()) _depthManager->remove(*fighter);
    _players.erase(player.playerInfo().playerName);
}

BattlePlayer* BattleBase::getPlayerByName(std::string_view name) const {
    const auto found = _players.find(name);
    return found == _players.end() ? nullptr : found->second;
}

BattleFighter* BattleBase::findFighter(std::string_view playerName, int id) const {
    const BattlePlayer* player = getPlayerByName(playerName);
    return player ? player->getFighterById(id) : nullptr;
}

void BattleBase::reorderAllPlayer() {
    _depthManager->sortNow();
}

void BattleBase::playRound(const RoundPtr& round, const Callback<>& onEnd) {
    BattleFighter* fighter = findFighter(round->sourcePlayerName, round->sourceCharacterId);
    if (!fighter) {
        util::log::error("a round's fighter is not on the field:", round->sourcePlayerName,
                         round->sourceCharacterId);
        return onEnd();
    }
    roundStarted.emit(*round);
    fighter->attack(round, [this, round, onEnd] {
        roundEnded.emit(*round);
        onEnd();
    });
}

bool BattleBase::shiftPlayer(const ShiftAction& move, const Callback<>& onEnd) {
    BattlePlayer* player = getPlayerByName(move.playerName);
    if (!player) {
        util::log::error("a moving player is not on the field:", move.playerName);
        return false;
    }
    player->shiftTo(move.xTo, move.yTo, onEnd);
    dispatchEvent(BattleSyncEvent(BattleSyncEvent::PLAYER_SHIFT, move.playerName));
    return true;
}

void BattleBase::deletePlayer(const std::string& name) {
    const BattlePlayer* player = getPlayerByName(name);
    if (!player) return;
    player->fadeOut();
    removePlayer(*player);
    dispatchEvent(BattleSyncEvent(BattleSyncEvent::PLAYER_DELETE, name));
}

}  // namespace battle
