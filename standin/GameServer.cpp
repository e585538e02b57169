/*
 * Runs the game socket: accepts connections, reads their messages, and answers logins and
 * requests. A message goes from the socket handler to receive(), which sorts it by kind and
 * command; logins and requests are then put to the script and queued as jobs, so that replies
 * leave in order of arrival even when one is delayed. A request needs a login job that has already
 * run, as that is what ties the connection to an account. The script can also replace, withhold or
 * alter answers.
 */
#include "standin/GameServer.h"

#include <fmt/format.h>

#include "native/Amf3.h"
#include "native/Crypto.h"
#include "native/Sequence.h"

namespace standin {
namespace {

using nxq::DecodeError;
using nxq::MessageKind;

constexpr std::uint16_t JOIN_ROOM = 10012;
constexpr std::uint16_t LOGIN = 10016;
constexpr std::uint16_t LOGOUT = 10017;
constexpr std::uint16_t EXTENSION_REQUEST = 10033;
constexpr std::uint16_t KICK_OUT = 20017;
constexpr auto SEQUENCE_KEY = ":ext_seq;";

struct LastLogin {
    static constexpr auto SCENARIO = "accounts";
    explicit LastLogin(View start) : time(start["lastLoginTime"].int64().value()) {}

    std::int64_t time;
};

Value decipher(std::string_view payload, std::uint32_t number) {
    const Value envelope = nxq::amf3_decode(payload);
    std::string bytes;
    for (const View item : View(envelope)["data"].items()) {
        const int byte = item.integer().value_or(-1);
        if (byte < 0 || byte > 255) throw DecodeError("the payload is not a list of bytes");
        bytes += static_cast<char>(byte);
    }
    nxq::nxq_ext_encryptByteArray(number, bytes);
    Value params = nxq::amf3_decode(bytes);
    // A missing number is an empty optional, which does not equal any value, so it is refused like
    // a wrong one.
    if (View(params)[SEQUENCE_KEY].int64() != number) throw DecodeError("wrong sequence number");
    params.erase(SEQUENCE_KEY);
    return params;
}

}  // namespace

// The listener is the last member, so it starts only once the connection list and the maps exist,
// and it is destroyed before them.
GameServer::GameServer(nxq::Network& network, World& world, Script& script)
    : _world(world),
      _script(script),
      _listener(network, nxq::Framing::FRAMES, std::bind_front(&GameServer::accept, this),
                world.options().gamePort) {
    addFeatures(_routes);
}

std::string GameServer::issueSessionKey(Account& account) {
    std::string key = nxq::toHex(nxq::randomKey());
    _sessionKeys[key] = &account;
    return key;
}

void GameServer::kickOut(Account& account) {
    for (Connection& connection : _connections) {
        if (!connection.live || connection.account != &account) continue;
        _script.note("<-", "kick-out", account.identity().scenario);
        send(connection, {.kind = MessageKind::SYSTEM, .command = KICK_OUT});
        logOut(connection);
    }
}

void GameServer::dropAll() {
    while (!_connections.empty()) close(_connections.front());
}

void GameServer::accept(std::unique_ptr<nxq::Socket> socket) {
    // A list keeps its elements in place while others come and go, so the handlers can hold a
    // reference to this one.
    Connection& connection = _connections.emplace_back();
    connection.socket = std::move(socket);
    connection.socket->registerEventHandler(
        [this, &connection](nxq::SocketEvent event, std::string_view data) {
            if (event == nxq::SocketEvent::Event_ON_ERROR) return close(connection);
            if (event != nxq::SocketEvent::Event_ON_READ) return;
            try {
                receive(connection, data);
            } catch (const std::exception& error) {
                _script.faults.push_back(fmt::format("a message was refused: {}", error.what()));
                close(connection);
            }
        });
}

void GameServer::receive(Connection& connection, std::string_view message) {
    nxq::Reader in(message);
    const MessageKind kind{in.read<std::uint8_t>()};
    const auto command = in.read<std::uint16_t>();
    // Read to move past the header of seven bytes: kind 1, command 2, room 4.
    in.read<std::int32_t>();  // The room.

    if (kind == MessageKind::EXTENSION && command == EXTENSION_REQUEST) {
        return receiveRequest(connection, in);
    }
    if (kind == MessageKind::SYSTEM && command == LOGIN) return receiveLogin(connection, in);
    if (kind == MessageKind::SYSTEM && command == JOIN_ROOM) return;  // There are no rooms.
    if (kind != MessageKind::SYSTEM || command != LOGOUT) {
        throw DecodeError(fmt::format("unknown command {}", command));
    }
    // A logout is not queued: it closes the connection at once, along with any jobs still waiting,
    // unless the script withholds it.
    if (!_script.admit({.command = "Logout"}).withhold) close(connection);
}

void GameServer::receiveLogin(Connection& connection, nxq::Reader in) {
    const std::string zone = in.utf();
    const std::string userName = in.utf();
    const std::string key = in.utf();
    const Received request{.command = "Login", .params = {{"zone", zone}, {"user", userName}}};
    enqueue(connection,
            {_script.admit(request), [this, &connection, userName, key](const Treatment& how) {
                 if (how.answer) return send(connection, "logOK", *how.answer);
                 logIn(connection, userName, key);
             }});
}

void GameServer::receiveRequest(Connection& connection, nxq::Reader in) {
    if (!connection.account) throw DecodeError("a request came before the login");
    const Identity& sender = connection.account->identity();
    Received request{.extension = in.read<std::uint16_t>(), .account = sender.scenario};
    request.command = in.utf();

    std::uint32_t& number = connection.lastNumbers[request.extension];
    // Each extension has its own sequence, starting from 0. The reference stores the new number in
    // the map, so a request that is then withheld still moves the sequence on.
    number = nxq::nxq_ext_getMyNextSeq(number, sender.userId);
    try {
        request.params = decipher(in.rest(), number);
    } catch (const DecodeError& error) {
        throw DecodeError(
            fmt::format("{} is out of sequence or damaged ({})", request.command, error.what()));
    }
    enqueue(connection,
            {_script.admit(request), [this, &connection, request](const Treatment& how) {
                 if (!connection.live) return;
                 send(connection, request.command,
                      how.answer ? *how.answer : handle(*connection.account, request));
             }});
}

void GameServer::enqueue(Connection& connection, Job job) {
    if (job.treatment.withhold || _script.mute) return;
    connection.jobs.push_back(std::move(job));
    // A job waiting for its delay stays at the front, so a newcomer makes the size 2 and starts no
    // second run.
    if (connection.jobs.size() == 1) runJobs(connection);
}

void GameServer::runJobs(Connection& connection) {
    while (!connection.jobs.empty()) {
        // Zeroing the delay lets the timer's call run the job. With 200 ms on the first job and
        // none on the second, the first call starts a timer and returns, and the timer's call runs
        // both in order.
        const Millis delay = std::exchange(connection.jobs.front().treatment.delay, 0ms);
        if (delay > 0ms) {
            connection.delay =
                _world.startTimer(delay, [this, &connection] { runJobs(connection); });
            return;
        }
        const Job job = std::move(connection.jobs.front());
        connection.jobs.pop_front();
        job.run(job.treatment);
    }
}

void GameServer::logIn(Connection& connection, const std::string& userName,
                       const std::string& key) {
    // extract() takes the key out even when the login is then refused, which makes it good for one
    // try.
    const auto session = _sessionKeys.extract(key);
    if (!session || session.mapped()->userName() != userName || connection.account ||
        _script.login.refuseSocketLogin) {
        return send(connection, "logKO", {});
    }
    Account& account = *session.mapped();
    // Must come before this connection gets the account and goes live, or it would kick itself
    // out; it also clears the account's sender, which is set anew below.
    kickOut(account);
    connection.account = _latest = &account;
    connection.live = true;
    account.setSender([this, &connection](const std::string& command, Value fields) {
        send(connection, command, std::move(fields));
    });
    const std::int64_t lastTime = std::exchange(account.state<LastLogin>().time, _world.now());
    account.push("logOK", {{"id", account.identity().userId}, {"lastLoginTime", lastTime}});
}

Value GameServer::handle(Account& account, const Received& request) {
    try {
        return _routes.handle(account, request.command, request.params);
    } catch (const std::exception& error) {
        _script.faults.push_back(fmt::format("{} failed: {}", request.command, error.what()));
        // The reply still goes out: send() adds _cmd to the empty value.
        return {};
    }
}

void GameServer::send(Connection& connection, const std::string& command, Value fields) {
    if (_script.bend) _script.bend(command, fields);
    // Noted before _cmd is filled in, and even when mute keeps the message from being sent.
    _script.note("<-", command, fields);
    if (!fields.contains("_cmd")) fields["_cmd"] = command;
    send(connection, {.kind = MessageKind::EXTENSION, .body = nxq::amf3_encode(fields)});
}

void GameServer::send(Connection& connection, const nxq::ServerMessage& message) {
    if (!_script.mute) connection.socket->send(nxq::encodeServerMessage(message));
}

void GameServer::logOut(Connection& connection) {
    // Makes the logout happen once per login. A connection that never logged in is not live
    // either, so its null account is not touched.
    if (!std::exchange(connection.live, false)) return;
    connection.account->setSender(nullptr);
    _routes.loggedOut(*connection.account);
}

void GameServer::close(Connection& connection) {
    logOut(connection);
    // Compared by address. The reference is dead after this, so callers must not use the
    // connection again.
    _connections.remove_if([&](const Connection& other) { return &other == &connection; });
}

}  // namespace standin
