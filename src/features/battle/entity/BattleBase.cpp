/*
 * Holds one battle's record, layers and players, and runs it from start to end. A call to play
 * starts a command with a table of what the steps need; players come in through registerPlayer,
 * and rounds, moves and removals through playRound, shiftPlayer and deletePlayer. Lookups by name
 * use _players, while _roster keeps the player objects alive until stop. The regular end is
 * reportDisposed, which stops first and then tells the listeners and the caller; stop alone tells
 * neither.
 */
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
    // A second call, or one after stop, returns here and drops its onOver.
    if (std::exchange(_started, true)) return;
    _onOver = std::move(onOver);
    executeCommand(std::make_shared<PlayBattleCommand>(), getFilledBattleContent());
}

void BattleBase::executeCommand(const std::shared_ptr<Command>& command, const Params& content) {
    runCommand(command, content, guarded([](const CommandEvent& end) {
                   // Any end but success leads to the dispose command, which gets the table that
                   // the failed command ended with.
                   if (end.getName() == CommandEvent::SUCCEED.text) return;
                   runCommand<DisposeBattlefieldCommand>(*end.getParams());
               }));
}

void BattleBase::stop() {
    // Marks the battle as used up, so that a play after stop cannot start it.
    _started = true;
    _onOver = nullptr;
    releaseGuard();
    _container->clear();
    // The map and the depth manager hold bare pointers to what _roster owns, so both are emptied
    // before it.
    _players.clear();
    *_depthManager = {};
    _roster.clear();
}

void BattleBase::reportDisposed(bool isCurUserWiner) {
    // Copied first, because stop clears the member; the copy is called last, after the event has
    // gone out.
    const auto onOver = _onOver;
    stop();
    const BattleEvent event(BattleEvent::ON_BATTLE_DISPOSE,
                            Params().set(BattleEvent::IS_CUR_USER_WINER, isCurUserWiner));
    engine::callSafely([&] { dispatchEvent(event); });
    onOver();
}

Params BattleBase::getFilledBattleContent() {
    Params content;
    const auto put = [&](auto key, auto&& value) {
        BattleContentUtil::setContentProperty(content, key, std::forward<decltype(value)>(value));
    };
    put(BattleContentUtil::PN_EVENT_DISPATCHER, std::ref(*this));
    put(BattleContentUtil::PN_BATTLE_INFO, std::ref(_result.battleInfo));
    put(BattleContentUtil::PN_BATTLE_FLOW, std::ref(_result.battleFlow));
    put(BattleContentUtil::PN_EXTRA_EXP_RESULT, std::ref(_result.extraExpResult));
    put(BattleContentUtil::PN_BUFFER_NEEDED, std::ref(_result.buffersNeeded));
    put(BattleContentUtil::PN_CONTAINER, std::ref(*_container));
    put(BattleContentUtil::PN_WINNER_TEAM_ID, _result.winerTeamId);
    put(BattleContentUtil::PN_BATTLE_TYPE, _result.battleType);
    put(BattleContentUtil::PN_BATTLE, std::ref(*this));
    // Worked out now, for the nickname that the session has at this moment.
    put(BattleContentUtil::PN_IS_CUR_USER_WINNER, _result.isWinner(session().nickName));

    // A part that the record lacks reads as empty.
    const auto putIfPresent = [&](auto key, auto& part) {
        if (part) put(key, std::ref(*part));
    };
    putIfPresent(BattleContentUtil::PN_ITEM_RESULT, _result.itemResult);
    putIfPresent(BattleContentUtil::PN_CATCH_RESULT, _result.catchPetResult);
    putIfPresent(BattleContentUtil::PN_GAIN_EXP_RESULT, _result.gainExpResult);
    putIfPresent(BattleContentUtil::PN_NPC_BLESS_RESULT, _result.npcBlessResult);
    putIfPresent(BattleContentUtil::PN_DROP_ITEM_DATA, _result.dropItemDatas);
    putIfPresent(BattleContentUtil::PN_EXTRA_BONUS_DATA, _result.extraBonusDatas);
    return content;
}

void BattleBase::registerPlayer(std::unique_ptr<BattlePlayer> player) {
    // The fighters and the name are read before the player is moved into _roster, which empties
    // the pointer.
    for (const auto& fighter : player->fighterList()) _depthManager->registerFighter(*fighter);
    _players[player->playerInfo().playerName] = player.get();
    _roster.push_back(std::move(player));
}

void BattleBase::removePlayer(const BattlePlayer& player) {
    for (const auto& fighter : player.fighterList()) _depthManager->remove(*fighter);
    // Only the lookup entry goes. The object stays in _roster, so pointers to it hold until stop,
    // as deletePlayer needs while the fighters fade out.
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
        // Ends the round at once so that the flow can go on; neither signal is emitted for it.
        return onEnd();
    }
    roundStarted.emit(*round);
    fighter->attack(round, [this, round, onEnd] {
        // Listeners hear of the end before onEnd can start the next round.
        roundEnded.emit(*round);
        onEnd();
    });
}

bool BattleBase::shiftPlayer(const ShiftAction& move, const Callback<>& onEnd) {
    BattlePlayer* player = getPlayerByName(move.playerName);
    if (!player) {
        util::log::error("a moving player is not on the field:", move.playerName);
        // Unlike in playRound, onEnd is not called for a missing player; the false result tells
        // the caller instead.
        return false;
    }
    player->shiftTo(move.xTo, move.yTo, onEnd);
    // Sent as soon as shiftTo returns, not from onEnd.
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
