// The game socket: the login, one connection per account, and requests checked and answered in
// order.
#pragma once

#include <list>

#include "native/Frame.h"
#include "native/Socket.h"
#include "standin/Routes.h"
#include "standin/Script.h"

namespace standin {

class GameServer {
public:
    GameServer(nxq::Network& network, World& world, Script& script);

    std::uint16_t port() const { return _listener.port(); }
    Account* latestAccount() const { return _latest; }

    /// The key is good for one socket login.
    std::string issueSessionKey(Account& account);
    void kickOut(Account& account);
    void dropAll();

private:
    struct Job {
        Treatment treatment;
        std::function<void(const Treatment&)> run;
    };

    struct Connection {
        std::unique_ptr<nxq::Socket> socket;
        /// Set by the login, and kept after a kick-out for the requests that were under way.
        Account* account = nullptr;
        bool live = false;
        std::map<int, std::uint32_t> lastNumbers;
        std::deque<Job> jobs;
        Timer delay;
    };

    void accept(std::unique_ptr<nxq::Socket> socket);
    void receive(Connection& connection, std::string_view message);
    void receiveLogin(Connection& connection, nxq::Reader in);
    void receiveRequest(Connection& connection, nxq::Reader in);

    void enqueue(Connection& connection, Job job);
    void runJobs(Connection& connection);
    void logIn(Connection& connection, const std::string& userName, const std::string& key);
    Value handle(Account& account, const Received& request);

    void send(Connection& connection, const std::string& command, Value fields);
    void send(Connection& connection, const nxq::ServerMessage& message);
    void logOut(Connection& connection);
    void close(Connection& connection);

    World& _world;
    Script& _script;
    Routes _routes;
    std::map<std::string, Account*> _sessionKeys;
    std::list<Connection> _connections;
    Account* _latest = nullptr;
    nxq::Listener _listener;
};

}  // namespace standin
