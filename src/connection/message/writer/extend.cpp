#include "connection/message/writer/extend.h"

#include <string>
#include <vector>

#include "connection/error/ResultConst.h"
#include "connection/message/helper.h"
#include "connection/message/writer/system.h"
#include "connection/session.h"
#include "connection/time/antiaddiction.h"
#include "foundation/dialog/modal.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"
#include "foundation/util/timer.h"

namespace message::writer::extend {
namespace {

namespace log = util::log;
using Time = std::chrono::sys_seconds;

/// Both for an idle player and for a silent server.
constexpr auto PATIENCE = 10s;

struct Request {
    Extension extension;
    std::string command;
    nxq::Value params;
};

struct State : engine::Singleton<State> {
    std::vector<Request> offlineQueue;
    std::function<void(LoginCallbacks)> login = [](const LoginCallbacks& to) { to.failed(); };
    std::optional<Time> lastWriteTime;
    std::optional<Time> firstWirteTime;
    bool reloginRunning = false;
    bool paused = false;
    bool kicked = false;
    engine::Subscription listener;
    engine::Subscription watchdog;
    engine::Subscription heldDeadline;
};

State& state() {
    return State::getInstance();
}

/// The idle and the silence tests go by the wall clock, in whole seconds.
Time now() {
    return std::chrono::floor<std::chrono::seconds>(engine::Clock::getInstance().wallTime());
}

bool isOverdue(std::optional<Time> since) {
    return since && now() - *since > PATIENCE;
}

/// It fails as a request that the server refused, so that nothing waits for it.
void refuse(const std::string& command, const std::exception& error) {
    log::error("cannot write the request", command, error.what());
    helper::dropUnsentReply(command);
    helper::emitFailedExtendMessage(command);
    const ResultConst* failed = ResultConst::getResultConstById(ResultConst::OPERATION_FAILED);
    ui::uihelper::createMessageBox(failed->desc);
}

void sendRequest(Request request) {
    std::string payload;
    try {
        payload =
            session().extMessageSeq.value().encrypt(request.extension, std::move(request.params));
    } catch (const std::exception& error) {
        return refuse(request.command, error);
    }
    send(head(nxq::MessageKind::EXTENSION, UpCommand::XtReq, session().activeRoomId)
             .writeShort(static_cast<int>(request.extension))
             .writeUTF(request.command)
             .writeBytes(payload));
    state().lastWriteTime = now();
    if (!state().firstWirteTime) state().firstWirteTime = now();
    helper::markSent(request.command);
}

void giveUp() {
    const auto undelivered = std::exchange(state().offlineQueue, {});
    modal::closeAllLoading();
    helper::dropAwaitedReplies();
    ui::uihelper::createMessageBox("网络连接失败，请稍候重试");
    for (const Request& request : undelivered) helper::emitFailedExtendMessage(request.command);
}

void onReloginSuccess() {
    log::debug("reconnect success.");
    state().reloginRunning = false;
    for (Request& request : std::exchange(state().offlineQueue, {})) {
        sendRequest(std::move(request));
    }
}

void onReloginFailed() {
    log::debug("reconnect failed.");
    state().reloginRunning = false;
    giveUp();
}

/// As if the connection had gone silent.
void abandonConnection() {
    if (helper::online()) {
        helper::disconnect();
        helper::notifyLogOut();
    }
    state().firstWirteTime.reset();
    giveUp();
}

/// How much longer the held screen may wait online for the reply that is due first. On the steady
/// clock, so that setting the wall clock neither stretches a hold nor cuts one short.
std::optional<std::chrono::nanoseconds> heldTimeLeft() {
    const auto since = helper::heldWaitSince();
    if (!helper::online() || !since) return std::nullopt;
    return *since + PATIENCE - engine::Clock::getInstance().now();
}

/// Other messages, pushes above all, keep the connection alive, but not a player who waits for a
/// reply that does not come.
void giveUpAHoldInVain() {
    if (const auto left = heldTimeLeft(); left && *left <= 0s) abandonConnection();
}

void watch() {
    if (!state().paused && isOverdue(state().lastWriteTime)) {
        // In this order, or the pause request itself would resume the count.
        antiaddiction::stopAvailableTime();
        state().paused = true;
    }
    if (isOverdue(state().firstWirteTime)) return abandonConnection();
    giveUpAHoldInVain();
    // A hold is given up at its time, not at the tick after it.
    state().heldDeadline.reset();
    if (const auto left = heldTimeLeft(); left && *left < 1s) {
        state().heldDeadline = util::timer::after(*left, giveUpAHoldInVain);
    }
}

void onNotice(helper::Notice notice) {
    if (notice == helper::ONLINE_STATE_CHANGED_LOGIN) {
        if (!state().watchdog) state().watchdog = util::timer::every(1s, watch);
        state().kicked = false;
    } else if (notice == helper::ONLINE_STATE_CHANGED_KICKOUT) {
        state().kicked = true;
        state().reloginRunning = false;
        state().offlineQueue.clear();
        helper::dropAwaitedReplies();
    }
}

}  // namespace

void write(Extension extension, std::string_view command, nxq::Value params) {
    if (state().kicked) {
        log::info("the user has logined in other device,discard this command", command);
        return helper::dropAwaitedReplies();
    }
    log::debug("write extend message,extName,cmd:", extensionName(extension), command);
    if (std::exchange(state().paused, false)) antiaddiction::startAvaliableTime();

    Request request{extension, std::string(command), std::move(params)};
    if (helper::online()) return sendRequest(std::move(request));

    state().offlineQueue.push_back(std::move(request));
    if (!std::exchange(state().reloginRunning, true)) {
        state().login({onReloginSuccess, onReloginFailed});
    }
}

void setRelogin(std::function<void(LoginCallbacks)> login) {
    state().login = std::move(login);
}

std::optional<Time>& firstWirteTime() {
    return state().firstWirteTime;
}

void start() {
    state().listener = helper::addSocketEventHandler(onNotice);
}

}  // namespace message::writer::extend
