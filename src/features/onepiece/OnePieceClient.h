// The requests of the sea route's extension.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "connection/message/request.h"

namespace onepiece {

// Turns each action on the sea route into a request with its command and short parameter keys, and
// passes the reply handler on by move. Nothing is checked or kept here: callers test the reply
// with `succeeded` and update the state themselves.
struct OnePieceClient : message::Client<Extension::GreatSeaRouteExtension> {
    static constexpr std::string_view CMD_GET_SEA_ROUTE_INFOS = "57_A";
    static constexpr std::string_view CMD_JOIN_SEA_ROUTE = "57_B";
    static constexpr std::string_view CMD_SEIZE_TREASURE = "57_C";
    static constexpr std::string_view CMD_FINISH_SAIL = "57_E";
    static constexpr std::string_view CMD_GET_MY_INFOS = "57_M";
    /// The server has these too; nothing sends them.
    static constexpr std::array<std::string_view, 2> CMD_RESERVED{"57_N", "57_O"};

    // Passed as `since`, it lies before every server time, so no boat is left out.
    static constexpr std::int64_t ALL_BOATS = -1;

    /// Lists the boats that set out after the server time `since`.
    static void getSeaRouteInfos(Reply reply, std::int64_t since) {
        // A caller that already has a list can pass the time of its last load and get only the
        // newer boats.
        request(CMD_GET_SEA_ROUTE_INFOS, {{"l", since}}, std::move(reply));
    }

    static void joinSeaRoute(Reply reply, int boatType) {
        request(CMD_JOIN_SEA_ROUTE, {{"s", boatType}}, std::move(reply));
    }

    // The two ids are passed on as the values they came as, with no conversion to a number or
    // text.
    static void seizeTreasure(Reply reply, const nxq::Value& tuid, const nxq::Value& cuid,
                              int rewardKey) {
        request(CMD_SEIZE_TREASURE, {{"tuid", tuid}, {"cuid", cuid}, {"c", rewardKey}},
                std::move(reply));
    }

    static void finishSail(Reply reply, int rewardKey) {
        request(CMD_FINISH_SAIL, {{"c", rewardKey}}, std::move(reply));
    }

    static void getMyInfos(Reply reply) { request(CMD_GET_MY_INFOS, {}, std::move(reply)); }
};

using message::succeeded;

}  // namespace onepiece
