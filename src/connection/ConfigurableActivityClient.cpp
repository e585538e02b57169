#include "connection/ConfigurableActivityClient.h"

#include <algorithm>

void ConfigurableActivityClient::sendMessage(Reply callback, nxq::Value params) {
    const auto repeats = [&](const Request& waiting) { return isEqual(waiting.params, params); };
    if (std::ranges::any_of(_waiting, repeats)) return;

    _waiting.push({std::move(callback), std::move(params)});
    if (!_inFlight) send();
}

bool ConfigurableActivityClient::isEqual(const nxq::Value& a, const nxq::Value& b) {
    const auto members = a.items();
    return a.size() == b.size() &&
           std::all_of(members.begin(), members.end(), [&](const auto& own) {
               return nxq::View(b)[own.key()].raw() == own.value();
           });
}

void ConfigurableActivityClient::send() {
    auto next = _waiting.pop();
    _inFlight = next.has_value();
    if (!next) return;

    const auto onReply = [this, callback = std::move(next->callback)](nxq::View reply) {
        message::helper::callHandler([&] { callback(reply); });
        send();
    };
    request(cmd, std::move(next->params), orElse(guarded(onReply), guarded([this] { dropAll(); })));
}

void ConfigurableActivityClient::dropAll() {
    _inFlight = false;
    std::exchange(_waiting, {});
}
