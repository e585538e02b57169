// The requests of the VIP extension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "connection/message/request.h"

namespace vip {

// Sends the VIP queries, one for the player's own record and one for a list of names, and passes
// the replies on unparsed.
struct VipClient : message::Client<Extension::VipExtension> {
    static constexpr std::string_view CMD_GET_MY_VIP_INFO = "21_1";
    static constexpr std::string_view CMD_GET_VIP_INFO = "21_2";

    static void getMyVipInfo(Reply reply) { request(CMD_GET_MY_VIP_INFO, {}, std::move(reply)); }

    // One request covers all the names, sent together as a list under "n".
    static void getVipInfo(const std::vector<std::string>& names, Reply reply) {
        request(CMD_GET_VIP_INFO, {{"n", names}}, std::move(reply));
    }
};

}  // namespace vip
