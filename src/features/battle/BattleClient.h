// The requests that start a fight from inside the battle feature.
#pragma once

#include <string_view>

#include "connection/message/request.h"

namespace battle {

// Turns each call into one command with its parameters. Only `fightWildMonster` takes a reply
// callback. A caller of `fightTestTeams` has to register a handler for the command itself, as
// `BattleActivity` does.
struct BattleClient : message::Client<Extension::VRKExtension> {
    static constexpr std::string_view CMD_FIGHT_WILD_MONSTER = "2_3_0";
    static constexpr std::string_view CMD_FIGHT_SOMEONE = "2_3_1";
    static constexpr std::string_view CMD_TEST_BATTLE = "2_3_99";
    static constexpr std::string_view CMD_INVITE_PVP = "17_3";
    static constexpr std::string_view CMD_CANCEL_PVP = "17_4";
    static constexpr std::string_view CMD_ACCEPT_PVP = "17_5";
    static constexpr std::string_view CMD_REFUSE_PVP = "17_6";
    static constexpr std::string_view RSPN_PVP_RESULT = "17_7";

    /// The reply's "br" is the record.
    static void fightWildMonster(int sid, int cmid, Reply reply) {
        request(CMD_FIGHT_WILD_MONSTER, {{"sid", sid}, {"cmid", cmid}}, std::move(reply));
    }

    static void fightSomeOne(int type, std::string_view name) {
        write(CMD_FIGHT_SOMEONE, {{"t", type}, {"tn", name}});
    }

    static void fightTestTeams(const nxq::Value& teamA, const nxq::Value& teamB) {
        write(CMD_TEST_BATTLE, {{"ta", teamA}, {"tb", teamB}});
    }

    // The two calls of the inviting side name the other player under "tun", and the two answers to
    // an invitation use "run". Swapping the keys would send a parameter that the command does not
    // otherwise carry.
    static void invitePvp(std::string_view user) { writePvp(CMD_INVITE_PVP, "tun", user); }
    static void cancelPvpInvite(std::string_view user) { writePvp(CMD_CANCEL_PVP, "tun", user); }
    static void acceptPvpInvite(std::string_view user) { writePvp(CMD_ACCEPT_PVP, "run", user); }
    static void refusePvpInvite(std::string_view user) { writePvp(CMD_REFUSE_PVP, "run", user); }

private:
    // The player commands belong to another extension than the one this client is bound to, so
    // they name it explicitly instead of going through `write`.
    static void writePvp(std::string_view command, const char* key, std::string_view user) {
        message::writer::extend::write(Extension::UserDisplayExtension, command, {{key, user}});
    }
};

}  // namespace battle
