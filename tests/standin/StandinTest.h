// A stand-in on a stepped clock, with bare HTTP and game clients to talk to it.
#pragma once

#include <gmock/gmock.h>

#include "native/GameSocket.h"
#include "standin/Server.h"

namespace standin {

class StandinTest : public testing::Test {
protected:
    struct Player {
        std::unique_ptr<nxq::GameSocket> socket;
        std::int64_t userId = 0;
        std::map<int, std::uint32_t> lastNumbers;
        /// Extension messages; a system message and the end appear as {"_cmd": "20017"}, "closed".
        std::vector<Value> heard;

        /// Takes the commands heard so far.
        std::vector<std::string> takeCommands();
    };

    struct Page {
        int status = 0;
        std::string body;
    };

    void TearDown() override { EXPECT_EQ(_server.faults().size(), _expectedFaults); }

    /// A GET, or with a form a POST. The cookie is kept.
    Page fetch(const std::string& path, const std::string& form = {});
    /// The elements of the login reply, each as its text.
    Value postLogin(const std::string& account, const std::string& extraFields = {});
    Player& connect(const std::string& userName, const std::string& sessionKey);
    Player& logIn(const std::string& account);

    /// The extension's id is the number that the command begins with.
    void send(Player& player, const std::string& command, Value params = Value::object());
    /// Sends a request and takes its reply off `heard`.
    Value ask(Player& player, const std::string& command, Value params = Value::object());
    void settle();
    void advance(Millis time);

    std::int64_t _now = 1'800'000'000'000;
    Server _server{{.clock = [this] { return _now; }}};
    std::size_t _expectedFaults = 0;
    std::string _cookie;

private:
    nxq::Network _network;
    std::deque<Player> _players;
};

}  // namespace standin
