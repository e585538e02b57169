// The requests of the sign-in: the week's through the configurable activity, the month's on the
// activity extension.
#pragma once

#include <string_view>
#include <utility>

#include "connection/ConfigurableActivityClient.h"
#include "connection/message/request.h"

namespace sign {

struct SignClient : message::Client<Extension::ActivityExtension> {
    /// The week's sign-in among the configurable activities.
    static constexpr int ACTIVITY_ID = 181;
    static constexpr std::string_view CMD_GET_MONTH_SIGN_INFO = "37_275_0";
    static constexpr std::string_view CMD_SIGN_MONTH = "37_275_1";
    static constexpr std::string_view CMD_SIGN_MONTH_REPAIRE_PRIZE = "37_275_4";

    static void getSignInfo(Reply reply) { configurable(Action::QUERY, std::move(reply)); }

    static void sign(int rewardKey, Reply reply) {
        configurable(Action::SIGN, std::move(reply), {{"ci", rewardKey}});
    }

    /// A later query takes the reply of an earlier one.
    static void getMonthSignInfo(Reply reply) {
        request(CMD_GET_MONTH_SIGN_INFO, {}, std::move(reply));
    }

    static void signMonth(std::string_view command, int rewardKey, Reply reply) {
        request(command, {{"ci", rewardKey}}, std::move(reply));
    }

private:
    enum class Action { QUERY = 0, SIGN = 1 };

    static void configurable(Action action, Reply reply, nxq::Value extra = nxq::Value::object()) {
        nxq::Value params{{"ai", static_cast<int>(action)}, {"cai", ACTIVITY_ID}};
        params.update(extra);
        ConfigurableActivityClient::getInstance().sendMessage(std::move(reply), std::move(params));
    }
};

}  // namespace sign
