// All that touches Asio. Its completions only queue events, which `pollOne` hands out one by one.
#include "native/Network.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "native/Frame.h"
#include "native/Socket.h"

namespace nxq {

using asio::ip::tcp;
using enum SocketEvent;

struct EventLoop : std::enable_shared_from_this<EventLoop> {
    /// Gives false when its receiver has gone meanwhile.
    using Event = std::function<bool()>;

    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    std::deque<Event> events;
    /// Those that are connecting or connected.
    std::vector<const Link*> links;
};

/// The state of a socket, which its pending operations keep alive after the socket has gone.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(EventLoop& loop, Framing framing)
        : _loop(loop), _framing(framing), _resolver(loop.io), _socket(loop.io) {}

    void setHandler(Socket::Handler handler) { _handler = std::move(handler); }

    void connect(const std::string& host, std::uint16_t port) {
        if (_state != State::NEW) return;
        _state = State::CONNECTING;
        _loop.links.push_back(this);
        _resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                then(&Link::onResolved));
    }

    void adopt(tcp::socket socket) {
        _socket = std::move(socket);
        _loop.links.push_back(this);
        open();
    }

    void send(std::string_view bytes) {
        if (_state == State::ENDED) return;
        if (_framing == Framing::FRAMES && bytes.size() > MAX_FRAME_SIZE) {
            return fail("a message is too large to send");
        }
        const std::size_t waiting = _outbox.size();
        _outbox += _framing == Framing::FRAMES ? encodeFrame(bytes) : std::string(bytes);
        _written += _outbox.size() - waiting;
        if (_state == State::OPEN && waiting == 0) flush();
    }

    void close() {
        end();
        _handler = nullptr;
    }

    bool isInStepWith(const Link& peer) const {
        return _state == State::OPEN && _local == peer._remote && _remote == peer._local &&
               _written == peer._read;
    }

private:
    enum class State { NEW, CONNECTING, OPEN, ENDED };

    /// A completion that goes on with `next`, unless the operation failed or the link has ended.
    template <class... Results>
    std::function<void(std::error_code, Results...)> then(void (Link::*next)(Results...)) {
        return [self = shared_from_this(), next](std::error_code error, Results... results) {
            if (self->_state == State::ENDED) return;
            if (error) return self->fail(error.message());
            (*self.*next)(results...);
        };
    }

    void onResolved(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(_socket, endpoints, then(&Link::onConnected));
    }

    void onConnected(const tcp::endpoint&) {
        emit(Event_ON_CONNECT);
        open();
    }

    void open() {
        _state = State::OPEN;
        // These fail only on a connection that is broken already, which the first read reports.
        std::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        _socket.non_blocking(true, ignored);
        _local = _socket.local_endpoint(ignored);
        _remote = _socket.remote_endpoint(ignored);
        read();
        if (!_outbox.empty()) flush();
    }

    void read() { _socket.async_read_some(asio::buffer(_chunk), then(&Link::onRead)); }

    void onRead(std::size_t count) {
        _read += count;
        const std::string_view bytes(_chunk.data(), count);
        if (_framing == Framing::RAW) {
            emit(Event_ON_READ, std::string(bytes));
            return read();
        }
        try {
            _frames.feed(bytes);
            while (auto message = _frames.next()) emit(Event_ON_READ, std::move(*message));
            read();
        } catch (const DecodeError& error) {
            fail(error.what());
        }
    }

    /// Writes at once, so that a message sent just before closing still leaves.
    void flush() {
        std::error_code error;
        _outbox.erase(0, _socket.write_some(asio::buffer(_outbox), error));
        // The read reports a broken connection, after whatever the peer sent last.
        if (error && error != asio::error::would_block) return _outbox.clear();
        if (_outbox.empty()) return emit(Event_ON_WRITE);
        _socket.async_wait(tcp::socket::wait_write, then(&Link::flush));
    }

    void emit(SocketEvent event, std::string data = {}) {
        _loop.events.emplace_back([weak = weak_from_this(), event, data = std::move(data)] {
            const auto self = weak.lock();
            const Socket::Handler handler = self ? self->_handler : nullptr;
            if (handler) handler(event, data);
            return handler != nullptr;
        });
    }

    void fail(std::string reason) {
        end();
        emit(Event_ON_ERROR, std::move(reason));
    }

    void end() {
        _state = State::ENDED;
        std::erase(_loop.links, this);
        _resolver.cancel();
        std::error_code ignored;
        _socket.close(ignored);
    }

    EventLoop& _loop;
    Framing _framing;
    State _state = State::NEW;
    Socket::Handler _handler;
    tcp::resolver _resolver;
    tcp::socket _socket;
    tcp::endpoint _local;
    tcp::endpoint _remote;
    std::array<char, 16384> _chunk{};
    FrameReader _frames;
    std::string _outbox;
    std::uint64_t _written = 0;
    std::uint64_t _read = 0;
};

class Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(EventLoop& loop, Framing framing, Listener::Handler handler, std::uint16_t port)
        : _loop(loop),
          _framing(framing),
          _handler(std::move(handler)),
          _acceptor(loop.io, {asio::ip::address_v4::loopback(), port}) {}

    std::uint16_t port() const { return _acceptor.local_endpoint().port(); }

    void accept() {
        _acceptor.async_accept([weak = weak_from_this()](std::error_code error, tcp::socket peer) {
            const auto self = weak.lock();
            if (!self) return;
            if (!error) self->announce(std::move(peer));
            self->accept();
        });
    }

private:
    void announce(tcp::socket peer) {
        // Shared only because a `std::function` must be copyable.
        auto held = std::make_shared<tcp::socket>(std::move(peer));
        _loop.events.emplace_back([weak = weak_from_this(), held] {
            const auto self = weak.lock();
            if (self) self->handOver(std::move(*held));
            return self != nullptr;
        });
    }

    void handOver(tcp::socket peer) {
        auto link = std::make_shared<Link>(_loop, _framing);
        link->adopt(std::move(peer));
        _handler(std::make_unique<Socket>(_loop.shared_from_this(), std::move(link)));
    }

    EventLoop& _loop;
    Framing _framing;
    Listener::Handler _handler;
    tcp::acceptor _acceptor;
};

Network::Network() : _loop(std::make_shared<EventLoop>()) {}

bool Network::pollOne() {
    auto& events = _loop->events;
    while (!events.empty() || _loop->io.poll_one() > 0) {
        if (events.empty()) continue;
        const EventLoop::Event deliver = std::move(events.front());
        events.pop_front();
        if (deliver()) return true;
    }
    return false;
}

void Network::wait(std::chrono::milliseconds limit) {
    if (_loop->events.empty()) _loop->io.run_one_for(limit);
}

void Network::wake() {
    asio::post(_loop->io, [] {});
}

bool Network::settled(std::initializer_list<const Network*> networks) {
    std::vector<const Link*> links;
    for (const Network* network : networks) {
        const EventLoop& loop = *network->_loop;
        if (!loop.events.empty()) return false;
        links.insert(links.end(), loop.links.begin(), loop.links.end());
    }
    // A link without a peer is about to be accepted, or to hear that the peer has closed.
    return std::ranges::all_of(links, [&](const Link* link) {
        return std::ranges::any_of(links, [&](auto* peer) { return link->isInStepWith(*peer); });
    });
}

Socket::Socket(Network& network, Framing framing)
    : Socket(network._loop, std::make_shared<Link>(*network._loop, framing)) {}

Socket::Socket(std::shared_ptr<EventLoop> loop, std::shared_ptr<Link> link)
    : _loop(std::move(loop)), _link(std::move(link)) {}

Socket::~Socket() {
    close();
}

void Socket::registerEventHandler(Handler handler) {
    _link->setHandler(std::move(handler));
}

void Socket::connect(const std::string& host, std::uint16_t port) {
    _link->connect(host, port);
}

void Socket::send(std::string_view bytes) {
    _link->send(bytes);
}

void Socket::close() {
    _link->close();
}

Listener::Listener(Network& network, Framing framing, Handler handler, std::uint16_t port)
    : _loop(network._loop),
      _acceptor(std::make_shared<Acceptor>(*_loop, framing, std::move(handler), port)) {
    _acceptor->accept();
}

std::uint16_t Listener::port() const {
    return _acceptor->port();
}

}  // namespace nxq
