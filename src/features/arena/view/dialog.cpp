/*
 * Leads the player into the arena and carries out his challenges. show() loads the sheets, the
 * pets and the info in turn, and route() then chooses between first join, sub-zone choice, main
 * panel and refusal. A first join ends in another show(), so the new state takes the same way in.
 * challengePosition() sends a challenge and plays the battle or reports a win without one. Until
 * route() runs, ArenaGuard turns away further calls of show().
 */
#include "features/arena/view/dialog.h"

#include <array>
#include <utility>

#include "features/arena/helper/data.h"
#include "features/arena/helper/power.h"
#include "features/arena/view/ArenaMainPanel.h"
#include "features/arena/view/ResultCard.h"
#include "features/arena/view/SubZoneChooser.h"
#include "features/arena/zones.h"
#include "features/battle/BattleManager.h"
#include "features/pet/PetService.h"
#include "foundation/dialog/OpenGuard.h"
#include "foundation/ui/uihelper.h"

namespace arena::dialog {
namespace {

namespace data = helper::data;
using data::Result;

constexpr std::array SHEETS{"arena/Plist.png", "arena/Plist1.png", "arena/Plist2.png"};
// show() does not wait for these, but removeTextureCache() drops them with the others.
constexpr std::array ON_DEMAND_SHEETS{"arena/Plist3.png", "arenatip/Plist.png"};

/// The `a` of a challenge that was won without a battle.
constexpr int AGAINST_DUMMY = 1;
constexpr int AGAINST_NO_PETS = 2;

// A type of its own gives the arena its own guard in the context.
struct ArenaGuard : OpenGuard {};

void join(int zone, engine::Subscription hold) {
    data::firstJoinGlobalArena(zone, modal::opening().guarded(std::move(hold), [](nxq::View reply) {
        const auto result = reply["r"].integer();
        if (result != Result::SUCCESS) return showRefusal(result);
        // This works because route() cleared the guard before it started the join. Otherwise
        // tryOpen() would refuse.
        show();
    }));
}

void startFirstJoin() {
    // One count spans both requests, so that the indicator stays up between them.
    const auto onPower = [](engine::Subscription hold, std::optional<std::int64_t> power) {
        if (!power) return showRefusal(std::nullopt);
        // The hold moves into the join only when a zone fits the power. On the other ways out it
        // ends with this handler, and the indicator with it.
        if (const auto zone = zoneForPower(*power)) return join(*zone, std::move(hold));
        uihelper::createMessageBox("您的战斗力不足，无法进入竞技场");
    };
    helper::power::getMaxBattlePower(modal::opening().relaying(modal::holdLoading(0.5s), onPower));
}

void route(const ArenaInfo& info) {
    // Cleared before any branch, so that the arena can be opened again after a refusal as well as
    // after success.
    engine::Context::get<ArenaGuard>().clear();
    if (info.result == Result::NOT_JOINED) return startFirstJoin();
    if (info.result != Result::SUCCESS) return showRefusal(info.result);
    if (info.mustChoose) return SubZoneChooser::open(info);
    ArenaMainPanel::open().updateUiInfo(info);
}

void playBattle(nxq::View reply) {
    // Read now and captured by value below, since the card appears only when the battle is over
    // and the reply is no longer at hand.
    const Standing standing = Standing::parse(reply);
    const auto fight = battle::BattleManager::getInstance().playBattleResult(
        reply["bt"],
        {.battleName = std::string(battleNameOf(standing.zone)), .showBattleResult = false});
    // No battle came out of the record. The text for 1016 is shown, although the server itself
    // reported success.
    if (!fight) return showRefusal(Result::RECORD_LOST);

    const auto showCard = [standing](const battle::BattleEvent& end) {
        modal::create(engine::create<ResultCard>(end.isCurUserWiner(), standing));
    };
    // The listener goes with the battle.
    fight->addEventListener(battle::BattleEvent::ON_BATTLE_DISPOSE, showCard).detach();
}

void showOutcome(nxq::View reply) {
    const auto walkover = reply["a"].integer();
    if (walkover == AGAINST_DUMMY) {
        uihelper::createMessageBox("对方是替身木桩，直接胜利！");
    } else if (walkover == AGAINST_NO_PETS) {
        uihelper::createMessageBox("对方没有宠物直接胜利!");
    } else {
        playBattle(reply);
    }
}

}  // namespace

void show() {
    if (!engine::Context::get<ArenaGuard>().tryOpen()) return;

    // One count of the indicator travels through all three waits, and ends only after the
    // routing, so that the count of a first join takes over with no gap.
    const Guarded& opening = modal::opening();
    // The handlers are built from last to first, since each one captures its successor. They run
    // the other way round: sheets, pets, info, route().
    const auto onInfo = opening.relaying(
        modal::holdLoading(), [](engine::Subscription, const ArenaInfo& info) { route(info); });
    const auto onPets = opening.guarded([onInfo] { data::getGlobalArenaInfos(onInfo); });
    const auto onSheets =
        opening.guarded([onPets] { pet::PetService::getInstance().getMyPets(onPets); });
    resource::manager::loadImageAsync(SHEETS, onSheets);
}

void challengePosition(int rank, ArenaMainPanel& mainPanel) {
    // Guarded by the main panel, because the reply may come after it has closed, and the plain
    // reference would then lead nowhere.
    const auto refresh = mainPanel.guarded([&mainPanel] { mainPanel.refresh(); });
    data::challengePosition(
        rank, modal::opening().guarded(modal::holdLoading(0.5s), [refresh](nxq::View reply) {
            const auto result = reply["r"].integer();
            if (result == Result::SUCCESS) {
                showOutcome(reply);
                // Asked for as soon as the outcome is known, without waiting for the battle to
                // end, so the new standing can load behind it.
                refresh();
            } else if (result == Result::TOO_TIRED) {
                // This code has no row in the table of texts, so showRefusal() would give only the
                // general one.
                uihelper::createMessageBox("您今天太累啦！");
            } else {
                showRefusal(result);
            }
        }));
}

void showRefusal(std::optional<int> result) {
    uihelper::createMessageBox(data::getErrorMessage(result));
}

void removeTextureCache() {
    // Both lists go, whichever panel closes. The next show() asks for the first list again before
    // it opens anything.
    resource::manager::removeTextureAndSpriteFrames(SHEETS);
    resource::manager::removeTextureAndSpriteFrames(ON_DEMAND_SHEETS);
}

}  // namespace arena::dialog
