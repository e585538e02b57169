#include "connection/message/helper.h"

#include <deque>
#include <map>
#include <memory>

#include "connection/message/writer/extend.h"
#include "connection/message/writer/system.h"
#include "connection/net/GameSocket.h"
#include "connection/session.h"
#include "engine/Errors.h"
#include "foundation/common/Queue.h"
#include "foundation/dialog/modal.h"
#include "foundation/util/log.h"

namespace message::helper {
namespace {

namespace log = util::log;

/// On the engine's steady clock, which a wall clock set by hand does not move.
using Time = std::chrono::nanoseconds;

struct Awaited {
    Reply reply;
    std::optional<Time> sent;
};

/// Either standing, or a line of callers that each await one reply.
struct Handler {
    Reply standing;
    Callback<> onFailed;
    Queue<Awaited> awaiting;
    /// When the requests that went out to a standing handler during the screen's present hold, and
    /// that are unanswered since, went out: one message answers the oldest.
    std::deque<Time> heldSendings;
};
using HandlerPtr = std::shared_ptr<Handler>;

// A callback may act as it dies, so handlers are always taken out of their table first.
struct State : engine::Singleton<State> {
    std::map<std::string, HandlerPtr, std::less<>> handlers;
    std::map<int, SystemHandler> systemHandlers;
    engine::Signal<Notice> notices;
    /// The newest socket; the session learns of it only once it has connected.
    std::shared_ptr<GameSocket> socket;
    int connectCount = 0;
    bool online = false;
    /// A standing handler's messages may answer what no hold waits for: only the present hold's
    /// sendings are kept.
    engine::Subscription forgetHeldSendings = modal::onFreed([this] { clearHeldSendings(); });

    void clearHeldSendings() {
        for (const auto& [command, handler] : handlers) handler->heldSendings.clear();
    }

    void shutdown() {
        disconnect();
        std::exchange(handlers, {});
        std::exchange(systemHandlers, {});
    }
};

State& state() {
    return State::getInstance();
}

HandlerPtr handlerOf(std::string_view command) {
    const auto found = state().handlers.find(command);
    return found == state().handlers.end() ? nullptr : found->second;
}

void install(std::string_view command, HandlerPtr handler) {
    state().handlers[std::string(command)].swap(handler);
}

void deliver(const std::string& command, nxq::View message) {
    const HandlerPtr handler = handlerOf(command);
    if (!handler) return log::debug("no handler, dropped:", command);

    if (!handler->heldSendings.empty()) handler->heldSendings.pop_front();
    Reply reply = handler->standing;
    if (auto awaiting = handler->awaiting.pop()) {
        reply = std::move(awaiting->reply);
        if (handler->awaiting.empty()) removeExtendMessageHandler(command);
    }
    callHandler([&] { reply(message); });
}

void onLoggedIn(GameSocket& socket, std::int64_t userId, nxq::View message) {
    session().userId = userId;
    session().extMessageSeq.emplace(userId);
    session().lastLoginTime = message["lastLoginTime"].int64();
    socket.setUserId(userId);
    state().online = true;
    ++state().connectCount;
    state().notices.emit(ONLINE_STATE_CHANGED_LOGIN);
}

void onExtendMessage(GameSocket& socket, const std::string& zone, nxq::View message) {
    const nxq::Value name = message["_cmd"].raw();
    if (!name.is_string()) return log::warn("dropped an extend message without a command");
    const auto command = name.get<std::string>();
    log::debug("extend message:", command);

    const auto userId = message["id"].int64();
    if (command == "logOK" && !userId) return log::warn("dropped a logOK without an id");
    writer::extend::firstWirteTime().reset();

    if (command == "logOK") {
        onLoggedIn(socket, *userId, message);
        log::info("成功登录到", zone);
    } else if (command == "logKO") {
        writer::system::logOut();
    }
    deliver(command, message);
}

void onSystemMessage(int id, int room, ByteBuffer& body) {
    log::debug("system message:", id, room);
    const auto found = state().systemHandlers.find(id);
    if (found == state().systemHandlers.end()) return;
    callHandler([&, handler = found->second] { handler(room, body); });
}

void onSocketError() {
    log::info("与服务器的连接断开");
    disconnect();
    notifyLogOut();
}

}  // namespace

void init(std::string zone, std::string userName, std::string sessionKey, const std::string& host,
          std::uint16_t port) {
    disconnect();
    log::info("正在连接到游戏服务器...");
    session().userName = userName;

    state().socket = std::make_shared<GameSocket>(sessionKey);
    GameSocket& socket = *state().socket;
    socket.onConnect = [zone, userName = std::move(userName), key = std::move(sessionKey)] {
        session().socket = state().socket;
        writer::system::login(zone, userName, key);
    };
    socket.onMessageExtend = [&socket, zone = std::move(zone)](nxq::View message) {
        onExtendMessage(socket, zone, message);
    };
    socket.onMessageSystem = onSystemMessage;
    socket.onError = onSocketError;
    socket.connect(host, port);
}

void disconnect() {
    if (const auto socket = std::exchange(state().socket, nullptr)) socket->close();
    // Online, every awaited request has gone out on this socket. Offline, they are all in the
    // writer's queue, and the next attempt may still deliver them.
    if (std::exchange(state().online, false)) dropAwaitedReplies();
}

bool online() {
    return state().online;
}

int connectCount() {
    return state().connectCount;
}

engine::Subscription addSocketEventHandler(Callback<Notice> listener) {
    return state().notices.connect([listener = std::move(listener)](Notice notice) {
        callHandler([&] { listener(notice); });
    });
}

engine::Subscription addSocketEventHandler(Notice notice, Callback<> listener) {
    return addSocketEventHandler([notice, listener = std::move(listener)](Notice given) {
        if (given == notice) listener();
    });
}

void notifyLogOut() {
    state().notices.emit(ONLINE_STATE_CHANGED_LOGOUT);
}

void notifyKickOut() {
    state().notices.emit(ONLINE_STATE_CHANGED_KICKOUT);
}

void setExtendMessageHandler(std::string_view command, Reply handler, Callback<> onFailed) {
    auto replacement = std::make_shared<Handler>(Handler{std::move(handler), std::move(onFailed)});
    // The replies to what went out before come to the new handler.
    if (const HandlerPtr replaced = handlerOf(command)) {
        replacement->heldSendings = std::move(replaced->heldSendings);
    }
    install(command, std::move(replacement));
}

engine::Subscription scopedExtendMessageHandler(std::string_view command, Reply handler) {
    setExtendMessageHandler(command, std::move(handler));
    return engine::Subscription(
        [command = std::string(command), own = std::weak_ptr(handlerOf(command))] {
            const HandlerPtr alive = own.lock();
            if (alive && alive == handlerOf(command)) removeExtendMessageHandler(command);
        });
}

bool hasExtendMessageHandler(std::string_view command) {
    return state().handlers.contains(command);
}

void removeExtendMessageHandler(std::string_view command) {
    const auto doomed = state().handlers.extract(std::string(command));
}

void emitFailedExtendMessage(std::string_view command) {
    if (const HandlerPtr handler = handlerOf(command)) callHandler(handler->onFailed);
}

void setSystemMessageHandler(int id, SystemHandler handler) {
    std::swap(state().systemHandlers[id], handler);
}

void removeSystemMessageHandler(int id) {
    const auto doomed = state().systemHandlers.extract(id);
}

void awaitReply(std::string_view command, Reply reply, Matching matching) {
    HandlerPtr handler = matching == Matching::IN_ORDER ? handlerOf(command) : nullptr;
    if (!handler || handler->awaiting.empty()) handler = std::make_shared<Handler>();
    // A request whose reply nobody reads still holds its place in the line.
    handler->awaiting.push({.reply = reply ? std::move(reply) : [] {}});
    install(command, std::move(handler));
}

void markSent(std::string_view command) {
    // The requests of a command go out in the order in which their replies are awaited.
    const HandlerPtr handler = handlerOf(command);
    if (!handler) return;
    const Time now = engine::Clock::getInstance().now();
    for (Awaited& awaited : handler->awaiting) {
        if (!awaited.sent) return void(awaited.sent = now);
    }
    // A standing handler may wait for the reply too, as a screen that holds itself does.
    if (handler->standing && modal::heldSince()) handler->heldSendings.push_back(now);
}

void dropUnsentReply(std::string_view command) {
    const HandlerPtr handler = handlerOf(command);
    if (!handler) return;
    int position = 1;
    for (const Awaited& awaited : handler->awaiting) {
        if (!awaited.sent) break;
        ++position;
    }
    const auto doomed = handler->awaiting.remove(position);
    if (doomed && handler->awaiting.empty()) removeExtendMessageHandler(command);
}

std::optional<Time> heldWaitSince() {
    const std::optional<Time> held = modal::heldSince();
    if (!held) return std::nullopt;
    std::optional<Time> first;
    const auto note = [&](std::optional<Time> sent) {
        if (sent && (!first || *sent < *first)) first = sent;
    };
    for (const auto& [command, handler] : state().handlers) {
        if (!handler->heldSendings.empty()) note(handler->heldSendings.front());
        // Replies come in order, so the oldest awaited is due first.
        if (!handler->awaiting.empty()) note(handler->awaiting.begin()->sent);
    }
    return first ? std::max(*first, *held) : first;
}

void dropAwaitedReplies() {
    // The replies that a standing handler awaits will not come either.
    state().clearHeldSendings();
    std::vector<HandlerPtr> doomed;
    std::erase_if(state().handlers, [&](const auto& entry) {
        if (entry.second->awaiting.empty()) return false;
        doomed.push_back(entry.second);
        return true;
    });
}

void callHandler(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::reportEscape(error);
        modal::closeAllLoading();
    }
}

}  // namespace message::helper
