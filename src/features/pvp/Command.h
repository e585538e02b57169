// The commands of the friend-battle extension, and the requests that the client makes of it.
#pragma once

#include <string>
#include <string_view>

#include "connection/message/request.h"
#include "features/pvp/Invitation.h"

namespace pvp {

/// The replies go to standing handlers: see `Handshake`.
struct Command : message::Client<Extension::AllRoundPKExtension> {
    static constexpr std::string_view EXTENSION_NAME = "AllRoundPKExtension";

    static constexpr std::string_view cmdQueryInfo = "119_0_0";
    static constexpr std::string_view cmdRaisePk = "119_0_1";
    static constexpr std::string_view cmdAcceptPk = "119_0_2";
    static constexpr std::string_view cmdCancelPk = "119_0_3";
    // The same string as `cmdCancelPk`, so a handler set under one name also gets the replies to
    // the other.
    static constexpr std::string_view cmdRefusePk = cmdCancelPk;
    static constexpr std::string_view cmdSetFormationsX = "119_0_4";
    static constexpr std::string_view cmdSystemMatch = "119_0_5";
    static constexpr std::string_view cmdToggleNotifiedIcon = "119_0_6";
    static constexpr std::string_view cmdCancelSystemMatch = "119_0_7";
    static constexpr std::string_view cmdGetRankInfo = "119_0_8";
    // Two places listen for this push in turn: `PvpActivity` while the dialog is closed, and
    // `Handshake` while it is open.
    static constexpr std::string_view onInvitedPk = "119_0_A";
    static constexpr std::string_view onBattleResult = "119_0_B";
    static constexpr std::string_view onDistributePets = "119_0_C";

    static void raisePk(const std::string& userName, const std::string& nickName, int rewardKey) {
        write(cmdRaisePk, {{"md", 1}, {"ci", rewardKey}, {"nn", nickName}, {"un", userName}});
    }

    static void acceptPk(const Invitation& invitation, int rewardKey) {
        nxq::Value params{{"ci", rewardKey}, {"un", invitation.userName}};
        // Adds `vi` and `md` as the invitation brought them. `parse` puts no other keys into the
        // terms, so `ci` and `un` are not overwritten, and a key that the push lacked is not sent
        // either.
        params.update(invitation.terms);
        write(cmdAcceptPk, std::move(params));
    }

    // Needs only the user name, which is all that the cancel button and the timeout in
    // `Handshake::invite` keep for it.
    static void cancelPk(const std::string& userName) {
        write(cmdCancelPk, {{"mc", 1}, {"vi", 0}, {"vt", true}, {"un", userName}});
    }
};

}  // namespace pvp
