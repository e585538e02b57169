/*
 * Passes each request from an httplib thread to the thread that calls poll(), and the response
 * back. The httplib thread queues an Exchange in _arrived under the mutex, wakes the network and
 * blocks on a future. poll() moves the exchange to _held, where the script may withhold, delay or
 * answer it before the handler is asked. Destroying the exchange is what sends its response. _held
 * has no lock, so poll(), heldRequests() and the destructor belong on one thread.
 */
#include "standin/http/HttpServer.h"

#include <future>

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

namespace standin {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr auto SOCKET_HEADER = "Standin-Socket";
constexpr int UNAVAILABLE = 503;
constexpr int TIMEOUT_SECONDS = 5;
/// A held request occupies a thread.
constexpr int THREADS = 8;

HttpRequest translate(const httplib::Request& request) {
    HttpRequest result{.path = request.path, .cookie = request.get_header_value("Cookie")};
    // When a name is repeated, the last value wins.
    for (const auto& [name, value] : request.params) result.fields[name] = value;
    return result;
}

}  // namespace

/// A request whose thread waits until this is destroyed, and then sends `response`.
struct HttpServer::Exchange {
    // Answering here means that no way of dropping an exchange leaves its thread waiting; one that
    // was never answered gives the initial 503.
    ~Exchange() { promise.set_value(std::move(response)); }

    // Asks the socket without waiting whether the peer has closed or shut down its sending side.
    // The "::" is needed because HttpServer has a poll() of its own.
    bool abandoned() const {
        pollfd check{.fd = socket, .events = POLLRDHUP};
        return ::poll(&check, 1, 0) > 0;
    }

    HttpRequest request;
    int socket = -1;
    HttpResponse response{.status = UNAVAILABLE};
    std::promise<HttpResponse> promise;
    Timer delay;
};

/// Serves one request per connection, and tells the handler its socket: httplib has no other way
/// to see that a client has given up.
class HttpServer::Listener : public httplib::Server {
    bool process_and_close_socket(socket_t socket) override {
        const auto markSocket = [socket](httplib::Request& request) {
            // Headers may repeat and a lookup takes the first, so one of this name from the client
            // has to go before the real number is set.
            request.headers.erase(SOCKET_HEADER);
            request.set_header(SOCKET_HEADER, std::to_string(socket));
        };
        const bool served = httplib::detail::process_client_socket(
            socket, TIMEOUT_SECONDS, 0, TIMEOUT_SECONDS, 0, [&](httplib::Stream& stream) {
                bool closed = false;
                // The "true" ends the connection after this response. The socket is closed only
                // once this returns, so its number stays valid for abandoned() while the exchange
                // lives.
                return process_request(stream, true, closed, markSocket);
            });
        ::close(socket);
        return served;
    }
};

HttpServer::HttpServer(nxq::Network& network, World& world, Script& script, Handler handler)
    : _network(network),
      _world(world),
      _script(script),
      _handler(std::move(handler)),
      _listener(std::make_unique<Listener>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& out) {
        const HttpResponse response =
            handOver(translate(request), std::stoi(request.get_header_value(SOCKET_HEADER)));
        out.status = response.status;
        out.set_content(response.body, response.type);
        if (!response.setCookie.empty()) out.set_header("Set-Cookie", response.setCookie);
    };
    _listener->Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true);
    _listener->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // The default, SO_REUSEPORT, could put two stand-ins on one port.
    _listener->set_socket_options([](socket_t socket) {
        // Lets a restarted server bind a fixed port while old connections on it are still in
        // TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });

    int port = world.options().httpPort;
    if (port == 0) {
        port = _listener->bind_to_any_port(LOOPBACK);
    } else if (!_listener->bind_to_port(LOOPBACK, port)) {
        port = -1;
    }
    if (port < 0) throw std::runtime_error("cannot listen on the HTTP port");
    _port = static_cast<std::uint16_t>(port);

    _thread = std::thread([this] { _listener->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!_listener->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    {
        // The order matters: stop() and join() wait for the httplib threads, and those may be
        // blocked on exchanges. Setting _closing turns new requests away, and clearing both lists
        // releases the waiting ones with a 503.
        const std::scoped_lock lock(_mutex);
        _closing = true;
        _arrived.clear();
    }
    _held.clear();
    _listener->stop();
    _thread.join();
}

HttpResponse HttpServer::handOver(HttpRequest request, int socket) {
    auto exchange = std::make_unique<Exchange>();
    exchange->request = std::move(request);
    exchange->socket = socket;
    // Taken before the exchange is queued, since the polling thread may destroy it at any moment
    // after that.
    auto response = exchange->promise.get_future();
    {
        const std::scoped_lock lock(_mutex);
        if (_closing) return {.status = UNAVAILABLE};
        _arrived.push_back(std::move(exchange));
    }
    _network.wake();
    return response.get();
}

bool HttpServer::poll() {
    std::erase_if(_held, [](const auto& exchange) { return exchange->abandoned(); });
    // The swap keeps the lock short: handlers run without it, and requests can go on arriving.
    // Admitting empties the pointers but not the vector, so its size still tells whether something
    // arrived.
    std::vector<std::unique_ptr<Exchange>> arrived;
    {
        const std::scoped_lock lock(_mutex);
        arrived.swap(_arrived);
    }
    for (auto& exchange : arrived) admit(std::move(exchange));
    return !arrived.empty();
}

bool HttpServer::isIdle() const {
    const std::scoped_lock lock(_mutex);
    return _arrived.empty();
}

std::size_t HttpServer::heldRequests() const {
    // Clients may have given up since the last poll(), which is what removes them from the list.
    return std::ranges::count_if(_held, [](const auto& held) { return !held->abandoned(); });
}

void HttpServer::admit(std::unique_ptr<Exchange> exchange) {
    const HttpRequest& request = exchange->request;
    // The last part of the path: "/captcha.jsp" gives "captcha.jsp". Without a slash, rfind gives
    // npos, which plus 1 is 0, so the whole path is taken.
    Received logged{.command = request.path.substr(request.path.rfind('/') + 1),
                    .params = request.fields};
    // Removed from the copy that the script sees; the handler still gets it in the request.
    logged.params.erase("password");
    const Treatment treatment = _script.admit(logged);

    // The reference outlasts growth of _held, because the vector holds pointers. A withheld
    // exchange stays there until its client gives up or the server is destroyed.
    Exchange& held = *_held.emplace_back(std::move(exchange));
    if (treatment.withhold) return;
    if (treatment.delay == 0ms) return respond(held, treatment);
    held.delay =
        _world.startTimer(treatment.delay, [this, &held, treatment] { respond(held, treatment); });
}

void HttpServer::respond(Exchange& exchange, const Treatment& treatment) {
    try {
        const auto& answer = treatment.answer;
        // A scripted text is sent as it is, any other value as JSON. If this or the handler
        // throws, the response keeps its 503 and the script records a fault.
        exchange.response =
            answer ? HttpResponse{.body = View(*answer).text().value_or(answer->dump())}
                   : _handler(exchange.request);
    } catch (const std::exception& error) {
        _script.faults.push_back(fmt::format("{} failed: {}", exchange.request.path, error.what()));
    }
    // Sends the response by destroying the exchange, after a failure too. It must come last, as
    // the reference is dangling from here on.
    std::erase_if(_held, [&](const auto& held) { return held.get() == &exchange; });
}

}  // namespace standin
