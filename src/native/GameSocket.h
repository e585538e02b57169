// The client's end of the game connection: whole messages out, messages sorted by kind in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "native/Frame.h"
#include "native/Socket.h"

namespace nxq {

/// Destroying it ends the connection, and is safe inside its own event.
class GameSocket {
public:
    /// A read brings a message. With an error, which is the last event, `body` is the reason.
    using Handler = std::function<void(SocketEvent event, const ServerMessage& message)>;

    GameSocket(Network& network, std::string sessionKey)
        : _socket(network, Framing::FRAMES), _sessionKey(std::move(sessionKey)) {}

    void registerEventHandler(Handler handler);
    void connect(const std::string& host, std::uint16_t port) { _socket.connect(host, port); }
    /// One message, beginning with its kind byte.
    void send(std::string_view message) { _socket.send(message); }

    /// Whose connection this is. The frames carry neither value: the Login message does that once.
    const std::string& sessionKey() const { return _sessionKey; }
    std::optional<std::int64_t> userId() const { return _userId; }
    void setUserId(std::int64_t id) { _userId = id; }

private:
    Socket _socket;
    std::string _sessionKey;
    std::optional<std::int64_t> _userId;
};

}  // namespace nxq
