// The fixture for services: the real connection, logged in to a server that the test plays itself.
//
//     service.getMyVipLevel(callback);
//     expectSent("21_1");
//     reply("21_1", {{"info", {{"l", 3}}}});
//
// All in the header, so that the tests of the layers below need not link the connection.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connection/connection.h"
#include "connection/message/helper.h"
#include "connection/message/writer/extend.h"
#include "native/Amf3.h"
#include "native/Frame.h"
#include "native/Sequence.h"
#include "native/Socket.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"

class ServiceTest : public EngineTest {
protected:
    static constexpr int USER_ID = 4711;
    static constexpr int PLAY_MINUTES = 120;

    struct Sent {
        int extension;
        std::string command;
        nxq::Value params;
    };

    ServiceTest() {
        connection::start();
        message::writer::extend::setRelogin([this](auto callbacks) {
            ++relogins;
            _relogin = std::move(callbacks);
        });
        _onLogin = message::helper::addSocketEventHandler(
            message::helper::ONLINE_STATE_CHANGED_LOGIN,
            [this] { std::exchange(_relogin, {}).success(); });
        logIn();
    }

    /// Also completes a re-login that an offline request has asked for.
    void logIn(const std::string& userName = "10001") {
        connect(userName);
        reply("logOK", {{"id", USER_ID}, {"lastLoginTime", -1}});
    }

    /// A socket login that is not answered yet.
    void connect(const std::string& userName = "10001") {
        message::helper::init("zone", userName, "sid", "127.0.0.1", _listener.port());
        settle();
    }

    void failRelogin() { std::exchange(_relogin, {}).failed(); }

    std::uint16_t gamePort() const { return _listener.port(); }

    void dropConnection() {
        settle();
        _client.reset();
        settle();
    }

    /// The requests that arrived since the last take.
    std::vector<Sent> takeSent() {
        settle();
        return std::exchange(_sent, {});
    }

    std::vector<std::string> takeCommands() {
        std::vector<std::string> commands;
        for (const Sent& request : takeSent()) commands.push_back(request.command);
        return commands;
    }

    /// Expects exactly this request since the last take, with its members in any order.
    void expectSent(std::string_view command, const nxq::Value& params = nxq::Value::object()) {
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1U) << "requests, expecting " << command;
        EXPECT_EQ(sent[0].command, command);
        EXPECT_EQ(sent[0].extension, std::stoi(sent[0].command)) << "the command's extension";
        EXPECT_EQ(nlohmann::json(sent[0].params).dump(), nlohmann::json(params).dump());
    }

    /// Sends a reply or a push, and lets the client handle it.
    void reply(std::string_view command, nxq::Value fields = {}) {
        settle();
        fields["_cmd"] = command;
        send({.kind = nxq::MessageKind::EXTENSION, .body = nxq::amf3_encode(fields)});
    }

    void send(const nxq::ServerMessage& message) {
        _client->send(nxq::encodeServerMessage(message));
        settle();
    }

    void settle() {
        while (engine::Director::getInstance().poll() || !nxq::Network::settled({&_network})) {
        }
    }

    LogRecorder log;
    int relogins = 0;
    /// While set, the play-time requests are answered at once and not listed.
    bool answersPlayTime = true;
    /// The bytes of each system message after its kind.
    std::vector<std::string> systemMessages;

private:
    void accept(std::unique_ptr<nxq::Socket> client) {
        _client = std::move(client);
        _sequences.clear();
        _client->registerEventHandler([this](nxq::SocketEvent event, std::string_view data) {
            if (event == nxq::SocketEvent::Event_ON_READ) receive(nxq::Reader(data));
        });
    }

    void receive(nxq::Reader message) {
        if (message.read<std::uint8_t>() == 0) {
            systemMessages.emplace_back(message.rest());
            return;
        }
        EXPECT_EQ(message.read<std::uint16_t>(), 10033);
        EXPECT_EQ(message.read<std::int32_t>(), -1);
        Sent request{message.read<std::uint16_t>(), message.utf(), {}};
        request.params = decipher(request.extension, message.rest());
        if (answersPlayTime && request.command.starts_with("55_"))
            answerPlayTime(request.command);
        else
            _sent.push_back(std::move(request));
    }

    nxq::Value decipher(int extension, std::string_view payload) {
        std::uint32_t& sequence = _sequences[extension];
        sequence = nxq::nxq_ext_getMyNextSeq(sequence, USER_ID);

        const auto numbers = nxq::amf3_decode(payload).at("data").get<std::vector<std::uint8_t>>();
        std::string bytes(numbers.begin(), numbers.end());
        nxq::nxq_ext_encryptByteArray(sequence, bytes);
        nxq::Value params = nxq::amf3_decode(bytes);
        EXPECT_EQ(nxq::View(params)[":ext_seq;"].int64(), sequence);
        params.erase(":ext_seq;");
        return params;
    }

    void answerPlayTime(const std::string& command) {
        const auto now = engine::Clock::getInstance().wallMillis();
        const nxq::Value fields{{"_cmd", command},
                                {"time", PLAY_MINUTES},
                                {"t", command == "55_2" ? now : PLAY_MINUTES}};
        _client->send(nxq::encodeServerMessage(
            {.kind = nxq::MessageKind::EXTENSION, .body = nxq::amf3_encode(fields)}));
    }

    nxq::Network& _network = engine::Context::get<nxq::Network>();
    nxq::Listener _listener{_network, nxq::Framing::FRAMES,
                            [this](auto client) { accept(std::move(client)); }};
    std::unique_ptr<nxq::Socket> _client;
    std::map<int, std::uint32_t> _sequences;
    std::vector<Sent> _sent;
    message::writer::extend::LoginCallbacks _relogin;
    engine::Subscription _onLogin;
};
