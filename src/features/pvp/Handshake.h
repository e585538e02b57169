// The way from an invitation to a friend battle, for the inviter and for the invited.
#pragma once

#include <string>
#include <string_view>

#include "engine/Context.h"
#include "features/buddy/Buddy.h"
#include "features/pvp/Invitation.h"
#include "foundation/common/Guard.h"
#include "foundation/dialog/modal.h"

namespace pvp {

class Handshake : public engine::Singleton<Handshake> {
public:
    Handshake();

    /// Takes over the extension's replies and pushes until the owner is closed. Those of the invite
    /// and of the battle stay for good, so that a battle that comes late is still played.
    void listen(Guarded& owner);

    /// Invites, and blocks the screen with a box until there is an answer or the time is up.
    void invite(const buddy::Buddy& buddy);
    /// The battle follows as a push.
    static void accept(const Invitation& invitation);

private:
    void stopWaiting();
    void giveUp(std::string_view message);
    void onInvitationPushed(const Invitation& push);
    void onBattleResult(nxq::View push);

    modal::Handle _waitingBox;
    engine::Subscription _waitTimer;
    engine::Subscription _kickOut;
};

}  // namespace pvp
