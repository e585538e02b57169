// The hub of the game connection: logs in, keeps the online state, hands each incoming message to
// the one handler of its command, and tells listeners when the state changes.
// A service that sends a request and awaits its reply uses "connection/message/request.h".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Subscription.h"
#include "foundation/ByteBuffer.h"
#include "foundation/common/Callback.h"
#include "native/Value.h"

/// Receives a whole message, `_cmd` included. The view is good only during the call.
using Reply = Callback<nxq::View>;

namespace message::helper {

// The connection

/// One socket login. Any earlier socket is closed first.
void init(std::string zone, std::string userName, std::string sessionKey, const std::string& host,
          std::uint16_t port);
/// Closes the socket, open or still connecting, and goes offline without a notice.
void disconnect();

bool online();
/// The successful logins of this run.
int connectCount();

// Notices

using Notice = std::string_view;
constexpr Notice ONLINE_STATE_CHANGED_LOGIN = "login";
constexpr Notice ONLINE_STATE_CHANGED_LOGOUT = "logout";
constexpr Notice ONLINE_STATE_CHANGED_KICKOUT = "kickout";

/// Listeners are told in the order of registration.
engine::Subscription addSocketEventHandler(Callback<Notice> listener);
/// Hears one kind of notice.
engine::Subscription addSocketEventHandler(Notice notice, Callback<> listener);

inline void removeSocketEventHandler(engine::Subscription& listener) {
    listener.reset();
}

void notifyLogOut();
void notifyKickOut();

// Handlers: one per command, and the latest wins

/// A standing handler, as for a push. `onFailed` is called for each request of the command that
/// could not be delivered.
void setExtendMessageHandler(std::string_view command, Reply handler,
                             Callback<> onFailed = nullptr);
/// A standing handler that goes with its handle, unless another has replaced it by then.
engine::Subscription scopedExtendMessageHandler(std::string_view command, Reply handler);
bool hasExtendMessageHandler(std::string_view command);
void removeExtendMessageHandler(std::string_view command);
void emitFailedExtendMessage(std::string_view command);

using SystemHandler = Callback<int, ByteBuffer&>;
void setSystemMessageHandler(int id, SystemHandler handler);
void removeSystemMessageHandler(int id);

// For the request helpers and the writer

/// Who gets a command's next reply while several requests of it are under way.
enum class Matching { LATEST, IN_ORDER };

/// A handler for one message only.
void awaitReply(std::string_view command, Reply reply, Matching matching);
/// For when no request written so far can be answered any more.
void dropAwaitedReplies();

/// For the writer: the command's oldest awaited reply not yet marked sent has now gone out. A
/// standing handler that the request reaches while the screen is held awaits a message for it.
void markSent(std::string_view command);
/// For the writer: that reply will never come, since its request could not go out.
void dropUnsentReply(std::string_view command);
/// Since when, on the engine's steady clock, the held screen has waited for a reply that has not
/// come: a reply awaited while it is held counts from its sending or from the hold's start,
/// whichever is later, since what holds the screen may wait behind a request sent before. None
/// while the screen is free, or waits for nothing that has gone out.
std::optional<std::chrono::nanoseconds> heldWaitSince();

/// Reports an exception instead of passing it on, and then closes the loading indicator, which the
/// interrupted code can no longer do.
void callHandler(const std::function<void()>& call);

}  // namespace message::helper
