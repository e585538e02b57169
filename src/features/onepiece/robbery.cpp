/*
 * Runs a rob through its stages: local checks, the request, the count, the battle and the message
 * about the loot. A reward key drawn before the request ties the stages together, as the goods are
 * later looked up under it. Nothing here belongs to a panel, and the handlers capture their values
 * by copy. A refused rob leads to an error message and a fresh list of boats.
 */
#include "features/onepiece/robbery.h"

#include <fmt/format.h>

#include "connection/time/antiaddiction.h"
#include "features/battle/BattleManager.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/MaterialType.h"
#include "features/material/MoneyService.h"
#include "features/onepiece/OnePieceClient.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/OnePieceError.h"
#include "features/onepiece/OnePieceEvent.h"
#include "foundation/ui/uihelper.h"

namespace onepiece {

using battle::BattleEvent;
using material::AmountUpdateService;

namespace {

constexpr std::chrono::milliseconds REST_BETWEEN_ROBS = 2min;
constexpr const char* FAILED_ROB = "夺宝失败了，再接再厉吧！";

void refreshBoats() {
    OnePieceClient::getSeaRouteInfos(
        [](nxq::View reply) {
            if (!succeeded(reply)) return OnePieceError::showError(reply["r"].integer());
            // The data has to be in before the event, because the open panel rebuilds itself from
            // it.
            OnePieceData::getInstance().updateOtherData(reply);
            OnePieceEventDispatcher::getInstance().updatePanel();
        },
        OnePieceData::getInstance().lastGetInfoTime());
}

/// Names the first of the goods, or no gold when none came.
std::string lootMessage(const std::optional<std::vector<material::MaterialCommonData>>& goods,
                        bool pirate) {
    // Has its own name so that the reference below can bind to it and stay valid while the message
    // is put together.
    const material::MaterialCommonData nothing(material::MaterialType::MONEY,
                                               material::MoneyType::NORMAL_JIN_BI, 0);
    const auto& loot = goods && !goods->empty() ? goods->front() : nothing;
    return fmt::format("{}{}{}!", pirate ? "成功夺宝海盗船！获得" : "本次夺宝成功！获得",
                       loot.getNum(), loot.getName());
}

void countRob() {
    auto& data = OnePieceData::getInstance();
    // The number held is that of the robs left, so it goes down.
    data.setRobTimes(data.robTimes() - 1);
    // In milliseconds, like the other times: two minutes add 120000.
    data.setNextRobTime(OnePieceData::getNowTime() + REST_BETWEEN_ROBS.count());
}

void playBattle(nxq::View reply, int rewardKey) {
    const auto fight = battle::BattleManager::getInstance().playBattleResult(
        reply["br"], {.battleName = "航海夺宝", .showBattleResult = false});
    const bool pirate = reply["ip"].truthy();
    // The server has counted the rob all the same: goods filed under its key tell of a win.
    if (!fight) {
        // Without a battle there is no closing event to wait for, so the message is shown at once.
        const auto goods = AmountUpdateService::getInstance().getServerMaterialValue(rewardKey);
        const bool won = goods && !goods->empty();
        uihelper::createMessageBox(won ? lootMessage(goods, pirate) : FAILED_ROB);
        return;
    }

    // The loot is looked up when the battle closes, so the result isn't given away while it is
    // still playing.
    const auto tell = [rewardKey, pirate](const BattleEvent& end) {
        uihelper::createMessageBox(end.isCurUserWiner() ? takeLootMessage(rewardKey, pirate)
                                                        : FAILED_ROB);
    };
    // The listener ends with the battle, whose last event this is.
    fight->addEventListener(BattleEvent::ON_BATTLE_DISPOSE, tell).detach();
}

}  // namespace

void rob(const OtherBoat& boat, Callback<> onCounted) {
    // Both this refusal and the next one come before the request, so no key is drawn and
    // `onCounted` does not run.
    if (OnePieceData::getInstance().robTimes() <= 0) {
        uihelper::createMessageBox("主人，你今天的夺宝次数已经用完了，不能再夺宝了喔！");
        return;
    }
    if (antiaddiction::refuseWhenTired()) return;

    // The same key goes out with the request and into the reply's handler, which is how the goods
    // of this rob are told from others.
    const int key = AmountUpdateService::getInstance().getServerMaterialKey();
    const auto onReply = [key, onCounted = std::move(onCounted)](nxq::View reply) {
        if (!succeeded(reply)) {
            OnePieceError::showError(reply["r"].integer());
            refreshBoats();
            return;
        }
        // The count comes first, since `onCounted` may redraw the number of robs left.
        countRob();
        onCounted();
        playBattle(reply, key);
    };
    OnePieceClient::seizeTreasure(Guarded::holding(modal::holdLoading(), onReply), boat.tuid,
                                  boat.cuid, key);
}

std::string takeLootMessage(int rewardKey, bool pirate) {
    return lootMessage(AmountUpdateService::getInstance().getServerMaterialValue(rewardKey),
                       pirate);
}

}  // namespace onepiece
