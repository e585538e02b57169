// The requests of the user extension, whose commands are words.
#pragma once

#include <string>
#include <string_view>

#include "connection/message/request.h"
#include "connection/session.h"

namespace user {

// Wraps commands of the user extension, each helper filling in the parameters and handing the
// reply on unparsed. Both name lookups send their argument under "n", so only the command tells a
// user name from a nickname. The offline message request also depends on the session, whose last
// login time must be set before the call to be sent along.
struct UserClient : message::Client<Extension::UserExtension> {
    static constexpr std::string_view cmdGetNameById = "getNameById";
    static constexpr std::string_view cmdGetNicknameByName = "getNicknameByName";
    static constexpr std::string_view cmdGetNameByNickName = "getNameByNickName";
    static constexpr std::string_view cmdSetNickname = "setNickname";
    static constexpr std::string_view cmdNicknameChange = "nicknameChange";
    static constexpr std::string_view cmdGetBuddyNickname = "getBuddynn";
    static constexpr std::string_view cmdGetSign = "getSign";
    static constexpr std::string_view cmdGetOfflineMsg = "getOfflineMsg";

    static void getNicknameByName(const std::string& userName, Reply reply) {
        request(cmdGetNicknameByName, {{"n", userName}}, std::move(reply));
    }

    static void getNameByNickName(const std::string& nickName, Reply reply) {
        request(cmdGetNameByNickName, {{"n", nickName}}, std::move(reply));
    }

    static void getBuddyNickname(Reply reply) {
        request(cmdGetBuddyNickname, {}, std::move(reply));
    }
    static void getSign(Reply reply) { request(cmdGetSign, {}, std::move(reply)); }

    static void getOfflineMsg(Reply reply) {
        const auto time = session().lastLoginTime;
        // True only for a known, negative time. A time of -1 sends firstLogin true and
        // lastLoginTime -1, while an unknown time sends firstLogin false and no lastLoginTime.
        nxq::Value params{{"firstLogin", time && *time < 0}};
        if (time) params["lastLoginTime"] = *time;
        request(cmdGetOfflineMsg, std::move(params), std::move(reply));
    }
};

}  // namespace user
