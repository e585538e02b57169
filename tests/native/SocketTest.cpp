#include <gmock/gmock.h>

#include "native/GameSocket.h"

namespace nxq {
namespace {

using namespace std::string_literals;
using enum SocketEvent;
using testing::ElementsAre;

/// A game socket against a raw server, which can therefore write anything.
class Sockets : public testing::Test {
protected:
    void connect() {
        _client->registerEventHandler([this](SocketEvent event, const ServerMessage& message) {
            if (event == Event_ON_WRITE) return;
            if (_dropOnRead && event == Event_ON_READ) _client.reset();
            _heard.push_back(describe(event, message));
        });
        _client->connect("localhost", _port);
    }

    static std::string describe(SocketEvent event, const ServerMessage& message) {
        if (event != Event_ON_READ) return event == Event_ON_CONNECT ? "connect" : "error";
        if (message.kind == MessageKind::EXTENSION) return message.body;
        return fmt::format("{} {} {}", message.command, message.room, message.body);
    }

    void accept(std::unique_ptr<Socket> socket) {
        _peer = std::move(socket);
        _peer->registerEventHandler([this](SocketEvent event, std::string_view data) {
            if (event == Event_ON_READ) _received += data;
            if (event == Event_ON_ERROR) _peer.reset();
        });
    }

    void settle() {
        while (!Network::settled({&_clientSide, &_serverSide})) {
            _clientSide.pollOne();
            _serverSide.pollOne();
        }
    }

    Network _clientSide;
    Network _serverSide;
    std::optional<Listener> _listener{std::in_place, _serverSide, Framing::RAW,
                                      std::bind_front(&Sockets::accept, this)};
    std::uint16_t _port = _listener->port();
    std::optional<GameSocket> _client{std::in_place, _clientSide, "key"};
    std::unique_ptr<Socket> _peer;
    std::vector<std::string> _heard;
    std::string _received;
    bool _dropOnRead = false;
};

TEST_F(Sockets, CarryMessagesBothWaysOneEventPerPoll) {
    connect();
    _client->send("early");
    settle();
    EXPECT_EQ(_received, "\0\0\0\5early"s);

    _peer->send(encodeFrame("\1one") + encodeFrame("\0\x4e\x31\xff\xff\xff\xffout"s));
    while (!_clientSide.pollOne()) continue;
    EXPECT_THAT(_heard, ElementsAre("connect", "one"));

    _peer.reset();
    settle();
    EXPECT_THAT(_heard, ElementsAre("connect", "one", "20017 -1 out", "error"));
}

TEST_F(Sockets, AreSettledOnlyOnceMoreThanTheKernelHoldsHasArrived) {
    connect();
    settle();
    const std::string message(MAX_FRAME_SIZE, 'x');
    for (int count = 0; count < 8; ++count) _client->send(message);
    settle();
    EXPECT_EQ(_received.size(), 8 * encodeFrame(message).size());
}

TEST_F(Sockets, MayBeDestroyedInsideTheirOwnEvent) {
    _dropOnRead = true;
    connect();
    settle();
    _peer->send(encodeFrame("\1one") + encodeFrame("\1two"));
    settle();
    EXPECT_THAT(_heard, ElementsAre("connect", "one"));
    EXPECT_FALSE(_peer);
}

TEST_F(Sockets, ReportARefusedConnectionOnceAndIgnoreLaterWrites) {
    _listener.reset();
    connect();
    EXPECT_TRUE(_heard.empty());
    settle();
    _client->send("late");
    settle();
    EXPECT_THAT(_heard, ElementsAre("error"));
}

TEST_F(Sockets, EndAtABadFrame) {
    for (const std::string& bad :
         {bigEndian<std::uint32_t>(MAX_FRAME_SIZE + 1), encodeFrame(""), encodeFrame("\0\1"s)}) {
        _heard.clear();
        _client.emplace(_clientSide, "key");
        connect();
        settle();
        _peer->send(encodeFrame("\1before") + bad + encodeFrame("\1after"));
        settle();
        EXPECT_THAT(_heard, ElementsAre("connect", "before", "error"));
        EXPECT_FALSE(_peer);
    }
}

TEST(Socket, MayOutliveItsNetworkWhileConnecting) {
    std::optional<Network> network(std::in_place);
    Socket socket(*network);
    socket.registerEventHandler([](SocketEvent, std::string_view) { FAIL(); });
    socket.connect("localhost", 1);
    network.reset();
    socket.send("unheard");
}

}  // namespace
}  // namespace nxq
