// The requests for what a player shows to others.
#pragma once

#include <string>
#include <string_view>

#include "connection/message/request.h"

namespace usercard {

struct PlayerInfoClient : message::Client<Extension::UserDisplayExtension> {
    static constexpr std::string_view CMD_OWN_CARD = "17_0";
    static constexpr std::string_view CMD_OTHER_CARD = "17_1";
    static constexpr std::string_view CMD_BATTLE_INFO = "17_2";

    static void viewOwnPlayer(Reply reply) { request(CMD_OWN_CARD, {}, std::move(reply)); }

    static void viewOtherPlayer(const std::string& userName, Reply reply) {
        request(CMD_OTHER_CARD, {{"n", userName}}, std::move(reply));
    }

    /// The reply is a `PlayerBattleInfo`. The player may ask about himself.
    static void viewOtherPlayerBattleInfo(const std::string& userName, Reply reply) {
        request(CMD_BATTLE_INFO, {{"n", userName}}, std::move(reply));
    }
};

}  // namespace usercard
