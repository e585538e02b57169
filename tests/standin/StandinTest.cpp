/*
 * Drives the server and its game clients from the test's thread, by polling both until nothing is
 * left to do. postLogin() speaks HTTP through fetch(), connect() opens a game socket whose handler
 * gathers the player's messages, and logIn() joins the two. send() numbers, encrypts and sends a
 * command, and ask() also takes the reply. advance() moves the server's clock, so a delay costs no
 * real time.
 */
#include "tests/standin/StandinTest.h"

#include <future>

#include <httplib.h>

#include "native/Amf3.h"
#include "native/Crypto.h"
#include "native/Sequence.h"
#include "native/Xml.h"

namespace standin {
namespace {

std::string header(std::uint8_t kind, std::uint16_t command) {
    return nxq::bigEndian(kind) + nxq::bigEndian(command) + nxq::bigEndian(-1);
}

std::string utf(const std::string& text) {
    return nxq::bigEndian(static_cast<std::uint16_t>(text.size())) + text;
}

}  // namespace

std::vector<std::string> StandinTest::Player::takeCommands() {
    std::vector<std::string> commands;
    for (const Value& message : std::exchange(heard, {})) commands.push_back(message["_cmd"]);
    return commands;
}

StandinTest::Page StandinTest::fetch(const std::string& path, const std::string& form) {
    // The blocking client runs on a thread of its own while this one polls the server, which could
    // not answer otherwise. The URL is copied before that thread starts, so the thread does not
    // touch the server object.
    auto pending = std::async([&, url = _server.loginUrl()] {
        httplib::Client client(url);
        const httplib::Headers headers{{"Cookie", _cookie}};
        return form.empty() ? client.Get(path, headers)
                            : client.Post(path, headers, form, "application/x-www-form-urlencoded");
    });
    while (pending.wait_for(1ms) != std::future_status::ready) _server.poll();
    const httplib::Result result = pending.get();
    // Without a response the page has status 0 and an empty body.
    if (!result) return {};
    const std::string cookie = result->get_header_value("Set-Cookie");
    // Attributes may follow the first ';' of Set-Cookie, and they do not belong in a Cookie
    // header.
    if (!cookie.empty()) _cookie = cookie.substr(0, cookie.find(';'));
    return {result->status, result->body};
}

Value StandinTest::postLogin(const std::string& account, const std::string& extraFields) {
    const Identity& identity = _server.identity(account);
    const auto form = fmt::format("account={}&loginType=0&password={}{}", identity.userName,
                                  nxq::md5(identity.password), extraFields);
    const Value tree = nxq::xmlParseString(fetch("/newLogin.jsp", form).body);
    Value reply;
    for (const auto& [name, element] : View(tree)["r"].members()) {
        reply[name] = element["_content"].raw();
    }
    return reply;
}

StandinTest::Player& StandinTest::connect(const std::string& userName,
                                          const std::string& sessionKey) {
    Player& player = _players.emplace_back();
    player.socket = std::make_unique<nxq::GameSocket>(_network, sessionKey);
    // Holds the player by reference, which stays valid because a deque does not move its elements
    // when it grows at the end.
    player.socket->registerEventHandler([&player](nxq::SocketEvent event, const auto& message) {
        if (event == nxq::SocketEvent::Event_ON_ERROR) player.heard.push_back({{"_cmd", "closed"}});
        if (event != nxq::SocketEvent::Event_ON_READ) return;
        player.heard.push_back(message.kind == nxq::MessageKind::EXTENSION
                                   ? nxq::amf3_decode(message.body)
                                   : Value{{"_cmd", std::to_string(message.command)}});
    });
    player.socket->connect("127.0.0.1", _server.gamePort());
    player.socket->send(header(0, 10016) + utf("200002") + utf(userName) + utf(sessionKey));
    settle();
    return player;
}

StandinTest::Player& StandinTest::logIn(const std::string& account) {
    const Value reply = postLogin(account);
    Player& player = connect(reply.at("u"), reply.at("sid"));
    // The first message after connecting must be the login reply with the id. It is then dropped,
    // so that a test starts with an empty list.
    player.userId = player.heard.at(0).at("id");
    player.heard.clear();
    return player;
}

void StandinTest::send(Player& player, const std::string& command, Value params) {
    // The conversion stops at the underscore: "2_1_10" gives 2.
    const auto extension = static_cast<std::uint16_t>(std::stoi(command));
    std::uint32_t& number = player.lastNumbers[extension];
    // The number goes into the parameters before they are encoded and also drives the encryption
    // below, so client and server must step it alike for each extension.
    params[":ext_seq;"] = number = nxq::nxq_ext_getMyNextSeq(number, player.userId);
    std::string bytes = nxq::amf3_encode(params);
    nxq::nxq_ext_encryptByteArray(number, bytes);
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    player.socket->send(header(1, 10033) + nxq::bigEndian(extension) + utf(command) +
                        nxq::amf3_encode({{"data", data}}));
    settle();
}

Value StandinTest::ask(Player& player, const std::string& command, Value params) {
    send(player, command, std::move(params));
    // Everything due has been delivered by now and pushes come before the reply, so the reply must
    // be the last message.
    if (player.heard.empty() || player.heard.back()["_cmd"] != command) {
        throw std::runtime_error("no reply to " + command);
    }
    Value reply = std::move(player.heard.back());
    player.heard.pop_back();
    return reply;
}

void StandinTest::settle() {
    while (!_server.isIdle(_network)) {
        _server.poll();
        _network.pollOne();
    }
}

void StandinTest::advance(Millis time) {
    _now += time.count();
    settle();
}

}  // namespace standin
