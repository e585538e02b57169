/*
 * Ties the game, login and update services to one network and drives them from a single poll loop,
 * which also runs the world's timers. HTTP requests are routed by path to the update site or the
 * login site. The controls work through three shared objects: the script for treatments and
 * history, the world for accounts and timers, and the services for live connections.
 */
#include "standin/Server.h"

#include <fmt/format.h>

#include "standin/GameServer.h"
#include "standin/http/HttpServer.h"
#include "standin/http/LoginSite.h"
#include "standin/http/UpdateSite.h"

namespace standin {

struct Server::Services {
    Services(World& world, Script& script)
        : game(network, world, script),
          login(world, script.login, game),
          update(world.options().res, script.update),
          http(network, world, script, [this](const HttpRequest& request) {
              return request.path.starts_with(UpdateSite::ROOT) ? update.respond(request)
                                                                : login.respond(request);
          }) {}

    // Members are built in this order and destroyed in reverse. The game server and the HTTP
    // server take the network, the login site takes the game server, and the HTTP handler refers
    // to both sites, so the HTTP server must come last.
    nxq::Network network;
    GameServer game;
    LoginSite login;
    UpdateSite update;
    HttpServer http;
};

Server::Server(Options options)
    : _world(std::move(options)), _services(std::make_unique<Services>(_world, _script)) {}

// Defaulted here, where Services is a complete type, as the deleter of the unique_ptr requires.
Server::~Server() = default;

std::string Server::loginUrl() const {
    return fmt::format("http://127.0.0.1:{}", _services->http.port());
}

std::string Server::manifestUrl() const {
    return fmt::format("{}{}{}", loginUrl(), UpdateSite::ROOT, UpdateSite::MANIFEST);
}

std::uint16_t Server::gamePort() const {
    return _services->game.port();
}

const Identity& Server::identity(const std::string& account) {
    return _world.account(account).identity();
}

bool Server::poll() {
    // The operands run left to right and stop at the first that did something. So due timers go
    // before the next HTTP or network event, and the loop ends only after a pass in which all
    // three had nothing to do.
    bool busy = false;
    while (runTimers() || _services->http.poll() || _services->network.pollOne()) busy = true;
    return busy;
}

bool Server::runTimers() {
    const bool due = _world.hasDueTimer();
    // Asked again after each run, since a timer may start another that is already due. One that
    // throws becomes a fault and the rest still run.
    while (_world.hasDueTimer()) {
        try {
            _world.runNextTimer();
        } catch (const std::exception& error) {
            _script.faults.push_back(fmt::format("a timer failed: {}", error.what()));
        }
    }
    return due;
}

void Server::wait(std::chrono::milliseconds limit) {
    // With HTTP work open it returns at once, so the caller goes on polling.
    if (_services->http.isIdle()) _services->network.wait(limit);
}

bool Server::isIdle(const nxq::Network& client) const {
    // Only due timers count. One set for later does not keep the server busy.
    return !_world.hasDueTimer() && _services->http.isIdle() &&
           nxq::Network::settled({&client, &_services->network});
}

std::size_t Server::heldHttpRequests() const {
    return _services->http.heldRequests();
}

void Server::forgetHistory() {
    // Faults stay, so a long run can still fail on an early one.
    _script.received.clear();
    _script.transcript.clear();
}

const std::string& Server::captchaText() const {
    return _services->login.latestCaptcha();
}

void Server::treat(const std::string& command, Treatment treatment) {
    _script.treatments[command].push_back(std::move(treatment));
}

void Server::push(const std::string& command, Value fields, const std::string& account) {
    onlineAccount(account).push(command, std::move(fields));
}

Timer Server::chatter(Millis period, std::string command, std::function<Value()> fields) {
    struct Chain {
        Timer next;
        std::function<void()> say;
    };
    auto chain = std::make_shared<Chain>();
    // The closure lives inside the chain, so it may hold only a weak pointer; a strong one would
    // form a cycle and the chatter would never end.
    chain->say = [this, period, command = std::move(command), fields = std::move(fields),
                  weak = std::weak_ptr(chain)] {
        const auto alive = weak.lock();
        if (!alive) return;
        // Looked up on every beat, so a later login takes over. While nobody is online the beat is
        // skipped but the chain goes on.
        if (Account* latest = _services->game.latestAccount(); latest && latest->online()) {
            latest->push(command, fields());
        }
        // Inside a timer the period counts from the due time: with a period of 100, a beat due at
        // 1000 that runs at 1030 sets the next for 1100.
        alive->next = _world.startTimer(period, alive->say);
    };
    chain->next = _world.startTimer(period, chain->say);
    return chain;
}

void Server::drop() {
    _services->game.dropAll();
}

void Server::kickOut(const std::string& account) {
    _services->game.kickOut(onlineAccount(account));
}

void Server::patch(const std::string& account, const std::string& feature, const Value& changes) {
    _world.scenarios().patch(feature, identity(account).scenario, changes);
}

Account& Server::onlineAccount(const std::string& account) {
    Account* found = account.empty() ? _services->game.latestAccount() : &_world.account(account);
    if (!found || !found->online()) throw std::runtime_error("the account is not online");
    return *found;
}

}  // namespace standin
