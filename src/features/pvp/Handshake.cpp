/*
 * Carries a friend battle from the invitation to its playback. `invite` sends the request and
 * opens a waiting box with a timer; a failed request, a refusal, a timeout, a cancel, a kick-out
 * or the battle itself then ends the wait through `stopWaiting`. The invited side only sends its
 * answer, and gets the battle by the same push as the inviter. `listen` has to run before either,
 * or the replies find no handler from here.
 */
#include "features/pvp/Handshake.h"

#include "connection/message/request.h"
#include "features/battle/BattleManager.h"
#include "features/material/AmountUpdateService.h"
#include "features/pvp/Command.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"
#include "foundation/util/timer.h"

namespace pvp {
namespace {

using message::helper::scopedExtendMessageHandler;
using message::helper::setExtendMessageHandler;

int newRewardKey() {
    return material::AmountUpdateService::getInstance().getServerMaterialKey();
}

using message::succeeded;

}  // namespace

Handshake::Handshake()
    : _kickOut(message::helper::addSocketEventHandler(message::helper::ONLINE_STATE_CHANGED_KICKOUT,
                                                      [this] { stopWaiting(); })) {}

void Handshake::listen(Guarded& owner) {
    // This handler and the next have no owner and outlast the dialog. They can capture `this`
    // because it is the singleton, not the panel.
    setExtendMessageHandler(Command::cmdRaisePk, [this](nxq::View reply) {
        // Success shows nothing, as it only means that the request went out: the wait goes on for
        // the other player's answer.
        if (!succeeded(reply)) giveUp("对方正在做其他事情，稍后再邀请吧！");
    });
    setExtendMessageHandler(Command::onBattleResult,
                            [this](nxq::View push) { onBattleResult(push); });

    // Only logged, because the wait is already over when `invite` sends a cancel.
    owner.keep(scopedExtendMessageHandler(Command::cmdCancelPk, [](nxq::View reply) {
        util::log::debug("pvp invitation withdrawn:", reply["r"]);
    }));
    owner.keep(scopedExtendMessageHandler(Command::cmdAcceptPk, [](nxq::View reply) {
        if (!succeeded(reply)) uihelper::createMessageBox("对方放弃挑战");
    }));
    owner.keep(scopedExtendMessageHandler(Command::onInvitedPk, [this](nxq::View push) {
        onInvitationPushed(Invitation::parse(push));
    }));
}

void Handshake::invite(const buddy::Buddy& buddy) {
    const std::string& userName = buddy.getUserName();
    Command::raisePk(userName, buddy.getNickName(), newRewardKey());

    // The name is copied into both callbacks. `userName` refers into the buddy, and they may run
    // many seconds after this method has returned.
    const auto cancel = [this, userName] {
        stopWaiting();
        Command::cancelPk(userName);
    };
    _waitingBox = uihelper::createMessageBox("正在等待对方回应。。。", {.cancel = cancel});
    _waitTimer = util::timer::after(INVITATION_LIFETIME, [this, userName] {
        giveUp("对方未回应，稍后再挑战吧！");
        Command::cancelPk(userName);
    });
}

void Handshake::accept(const Invitation& invitation) {
    Command::acceptPk(invitation, newRewardKey());
    // Removed without waiting for the reply, so the open list drops it at once and it cannot be
    // accepted a second time.
    InviteList::getInstance().removePvpInviteList(invitation.userName);
}

void Handshake::stopWaiting() {
    // An answered invitation must stop its timer. Otherwise a battle that comes after 10 seconds
    // would be followed, at 30, by the message of no response and a cancel command.
    _waitTimer.reset();
    _waitingBox.close();
}

void Handshake::giveUp(std::string_view message) {
    stopWaiting();
    uihelper::createMessageBox(message);
}

void Handshake::onInvitationPushed(const Invitation& push) {
    // Only a refusal concerns the inviter's wait. The other states are about the list.
    if (push.state == Invitation::State::REFUSED) return giveUp("对方拒绝挑战");
    InviteList::getInstance().follow(push);
}

void Handshake::onBattleResult(nxq::View push) {
    stopWaiting();
    const auto fight = battle::BattleManager::getInstance().playBattleResult(
        push["ao"]["br"], {.battleName = "好友对战",
                           .battleWinMsg = "恭喜你战胜了你的好友！",
                           .battleLoseMsg = "你的好友过于强大，将你打败了！"});
    if (!fight) {
        uihelper::createMessageBox("战斗结果遗失了/解析失败");
        return;
    }
    // The end asks nothing of the dialog beneath, which stays as it was. Nor is a rematch offered:
    // the push does not name the opponent.
    fight->addEventListener(battle::BattleEvent::ON_BATTLE_DISPOSE, [] {}).detach();
}

}  // namespace pvp
