// A TCP connection, raw or cut into frames, and the listener that accepts such connections.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "native/Network.h"

namespace nxq {

enum class SocketEvent {
    Event_ON_CONNECT = 0,
    Event_ON_WRITE = 1,
    Event_ON_READ = 2,
    Event_ON_ERROR = 3,
};

enum class Framing { RAW, FRAMES };

class Acceptor;
class Link;

/// Destroying it ends the connection, and is safe inside its own event.
class Socket {
public:
    /// `data` is the bytes of a read (one whole message with `FRAMES`) or the reason of an error.
    /// An error, which includes the peer's closing, is the last event.
    using Handler = std::function<void(SocketEvent event, std::string_view data)>;

    explicit Socket(Network& network, Framing framing = Framing::RAW);
    /// For a listener, which alone can make a link.
    Socket(std::shared_ptr<EventLoop> loop, std::shared_ptr<Link> link);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    void registerEventHandler(Handler handler);
    /// Once per socket.
    void connect(const std::string& host, std::uint16_t port);
    /// Held back while connecting; ignored once the connection has ended.
    void send(std::string_view bytes);
    /// Ends the connection. No further event is delivered.
    void close();

private:
    std::shared_ptr<EventLoop> _loop;
    std::shared_ptr<Link> _link;
};

/// Accepts connections on the loopback interface until it is destroyed.
class Listener {
public:
    /// The socket is connected already, and gets no connect event.
    using Handler = std::function<void(std::unique_ptr<Socket>)>;

    /// Port 0 picks a free one. Throws `std::system_error` when the port cannot be had.
    Listener(Network& network, Framing framing, Handler handler, std::uint16_t port = 0);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::uint16_t port() const;

private:
    std::shared_ptr<EventLoop> _loop;
    std::shared_ptr<Acceptor> _acceptor;
};

}  // namespace nxq
