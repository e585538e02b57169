// Several small activities share one command, whose replies do not say whom they answer. So this
// client keeps one request under way and the others waiting.
#pragma once

#include <string_view>

#include "connection/message/request.h"
#include "engine/Context.h"
#include "foundation/common/Guard.h"
#include "foundation/common/Queue.h"

class ConfigurableActivityClient : public engine::Singleton<ConfigurableActivityClient>,
                                   message::Client<Extension::ConfigurableActivityExtension>,
                                   Guarded {
public:
    static constexpr std::string_view cmd = "1007_1";

    /// Dropped when a request that still waits has equal parameters. When the request under way
    /// cannot be answered, all are dropped: a claim is never sent twice.
    void sendMessage(Reply callback, nxq::Value params);

    /// The same keys with equal values, in any order.
    static bool isEqual(const nxq::Value& a, const nxq::Value& b);

private:
    struct Request {
        Reply callback;
        nxq::Value params;
    };

    void send();
    void dropAll();

    Queue<Request> _waiting;
    bool _inFlight = false;
};
