// Writes extension requests: at once while online, after one automatic re-login while offline, and
// not at all after a kick-out. Its watchdog pauses play time for an idle player and gives up a
// connection that has gone silent, or that keeps the screen waiting for a reply that does not
// come. A request that cannot be encoded goes as one that the server refused.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "connection/message/ExtendCommandConfig.h"
#include "foundation/common/Callback.h"
#include "native/Value.h"

namespace message::writer::extend {

/// `params` is an object, or null for none.
void write(Extension extension, std::string_view command, nxq::Value params = {});

/// Exactly one is to be called, once: `success` during the new connection's "login" notice.
struct LoginCallbacks {
    Callback<> success;
    Callback<> failed;
};

/// How to log in again with the last account. Until one is set, every re-login fails.
void setRelogin(std::function<void(LoginCallbacks)> login);

/// When the first request since the last incoming extension message was sent.
std::optional<std::chrono::sys_seconds>& firstWirteTime();

/// For `connection::start`.
void start();

}  // namespace message::writer::extend
