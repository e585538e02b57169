/*
 * Sorts incoming server messages by kind: system messages reach their callback as bytes with
 * command and room, extension messages as a decoded AMF3 value. Other kinds are ignored.
 */
#include "connection/net/GameSocket.h"

#include <optional>

#include "engine/Context.h"
#include "foundation/util/log.h"
#include "native/Amf3.h"

namespace {

std::optional<nxq::Value> decode(std::string_view bytes) {
    try {
        return nxq::amf3_decode(bytes);
    } catch (const nxq::DecodeError& error) {
        util::log::warn("dropped an undecodable message:", error.what());
        return std::nullopt;
    }
}

}  // namespace

GameSocket::GameSocket(std::string sessionKey)
    : SocketWriter(std::make_unique<nxq::GameSocket>(engine::Context::get<nxq::Network>(),
                                                     std::move(sessionKey))) {}

void GameSocket::connect(const std::string& host, std::uint16_t port) {
    // A bare this is enough because open's handler holds a shared_ptr during each event;
    // shared_from_this throws if no shared_ptr owns the socket.
    open(host, port, [this](const nxq::ServerMessage& message) { read(message); });
}

void GameSocket::setUserId(std::int64_t id) {
    if (native()) native()->setUserId(id);
}

void GameSocket::read(const nxq::ServerMessage& message) const {
    if (message.kind == nxq::MessageKind::SYSTEM) {
        ::ByteBuffer body(message.body);
        onMessageSystem(message.command, message.room, body);
    } else if (message.kind == nxq::MessageKind::EXTENSION && onMessageExtend) {
        // The value dies when the listener returns, and an undecodable body never reaches it.
        if (const auto value = decode(message.body)) onMessageExtend(*value);
    }
}
