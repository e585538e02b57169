// The requests and pushes of the friends extension.
#pragma once

#include <string>
#include <string_view>

#include "connection/message/request.h"

namespace buddy {

// Commands sent with request() hand the server's answer to a Reply, while those sent with write()
// expect none. Some commands are not sent here but arrive as pushes, for which BuddyService
// registers handlers.
struct BuddyClient : message::Client<Extension::BuddyExtension> {
    static constexpr std::string_view BUDDY_REQUEST = "25_0";
    static constexpr std::string_view HANDLE_REQUEST = "25_1";
    static constexpr std::string_view ON_BUDDY_ADDED = "25_2";
    static constexpr std::string_view LOAD_BUDDYLIST = "25_3";
    // Used in both directions: sent to remove a friend, and received as the push that reports a
    // removal.
    static constexpr std::string_view DELETE_BUDDY = "25_5";
    static constexpr std::string_view CHANGE_BLOCK = "25_6";
    static constexpr std::string_view ON_BUDDY_STATE_UPDATE = "25_7";
    static constexpr std::string_view SET_BUDDY_GROUP = "25_9";
    static constexpr std::string_view BUDDY_REQUEST_BY_NICKNAME = "25_11";
    static constexpr std::string_view READ_REQUEST = "25_12";
    static constexpr std::string_view HAS_UNREAD_BUDDY_REQUEST = "25_13";
    static constexpr std::string_view GET_BUDDY_REQUEST = "25_14";
    static constexpr std::string_view SEND_BUDDY_REQUEST = "25_15";

    // The numbers go to the server as "a", so they must not be renumbered.
    enum class Answer { AGREE = 0, REFUSE = 1 };

    static void loadBuddyList(Reply reply) { request(LOAD_BUDDYLIST, {}, std::move(reply)); }
    // Leaves the local list alone; the friend disappears from it when the push of the same command
    // arrives.
    static void deleteBuddy(const std::string& userName) { write(DELETE_BUDDY, {{"u", userName}}); }
    static void readRequest() { write(READ_REQUEST); }

    // No reply comes, so a Buddy already loaded keeps its old group until setGroup is called on
    // it.
    static void setBuddyGroup(const std::string& userName, const std::string& group) {
        write(SET_BUDDY_GROUP, {{"b", userName}, {"g", group}});
    }

    static void sendBuddyRequest(const std::string& userName, Reply reply) {
        request(SEND_BUDDY_REQUEST, {{"u", userName}}, std::move(reply));
    }

    static void sendBuddyRequestByNickname(const std::string& nickName, Reply reply) {
        request(BUDDY_REQUEST_BY_NICKNAME, {{"nn", nickName}}, std::move(reply));
    }

    // The user name is that of the player who asked, not the one who answers.
    static void sendHandleRequest(const std::string& userName, Answer answer, Reply reply) {
        request(HANDLE_REQUEST, {{"u", userName}, {"a", answer}}, std::move(reply));
    }

    static void hasUnReadBuddyRequest(Reply reply) {
        request(HAS_UNREAD_BUDDY_REQUEST, {}, std::move(reply));
    }

    /// Several players may ask at once, so no fetch takes the place of another.
    static void getBuddyRequest(const std::string& userName, Reply reply) {
        requestInOrder(GET_BUDDY_REQUEST, {{"rn", userName}}, std::move(reply));
    }
};

}  // namespace buddy
