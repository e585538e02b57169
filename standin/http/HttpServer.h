// Takes HTTP requests on threads of its own, and has them answered on the thread that polls.
#pragma once

#include <mutex>
#include <thread>

#include "native/Network.h"
#include "standin/Script.h"
#include "standin/World.h"

namespace standin {

struct HttpRequest {
    std::string path;
    /// The fields of the query and the form.
    Value fields = Value::object();
    std::string cookie;
};

struct HttpResponse {
    int status = 200;
    std::string type = "text/plain";
    std::string body;
    std::string setCookie;
};

class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// An arriving request wakes `network`.
    HttpServer(nxq::Network& network, World& world, Script& script, Handler handler);
    ~HttpServer();

    std::uint16_t port() const { return _port; }
    bool poll();
    bool isIdle() const;
    std::size_t heldRequests() const;

private:
    class Listener;
    struct Exchange;

    HttpResponse handOver(HttpRequest request, int socket);
    void admit(std::unique_ptr<Exchange> exchange);
    void respond(Exchange& exchange, const Treatment& treatment);

    nxq::Network& _network;
    World& _world;
    Script& _script;
    Handler _handler;
    std::vector<std::unique_ptr<Exchange>> _held;

    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<Exchange>> _arrived;
    bool _closing = false;

    std::unique_ptr<Listener> _listener;
    std::uint16_t _port = 0;
    std::thread _thread;
};

}  // namespace standin
