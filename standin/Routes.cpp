/*
 * Finds the handler for a command in a map. Activity requests share one command, so their handlers
 * are kept under command and activity: cai 5 becomes 1007_1/5. Without a cai, value() throws;
 * without a handler, the reply is an empty object.
 */
#include "standin/Routes.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr std::string_view ACTIVITY_COMMAND = "1007_1";

std::string activityRoute(int activity) {
    return fmt::format("{}/{}", ACTIVITY_COMMAND, activity);
}

}  // namespace

void Routes::on(const std::string& command, Handler handler) {
    // emplace() keeps the first handler and reports the second.
    if (!_handlers.emplace(command, std::move(handler)).second) {
        throw std::logic_error("two handlers for " + command);
    }
}

void Routes::onActivity(int activity, Handler handler) {
    on(activityRoute(activity), std::move(handler));
}

Value Routes::handle(Account& me, const std::string& command, View params) const {
    const auto found = _handlers.find(
        command == ACTIVITY_COMMAND ? activityRoute(params["cai"].integer().value()) : command);
    return found == _handlers.end() ? Value::object() : found->second(me, params);
}

void Routes::loggedOut(Account& me) const {
    for (const Hook& hook : _logoutHooks) hook(me);
}

}  // namespace standin
