// The connection of one socket login. A closed one is never used again.
#pragma once

#include <cstdint>
#include <string>

#include "connection/net/SocketWriter.h"
#include "native/GameSocket.h"
#include "native/Value.h"

class GameSocket : public SocketWriter<nxq::GameSocket> {
public:
    explicit GameSocket(std::string sessionKey);

    void connect(const std::string& host, std::uint16_t port);
    void setUserId(std::int64_t id);

    /// The command id, the room and the rest of the message.
    Callback<int, int, ::ByteBuffer&> onMessageSystem;
    Callback<nxq::View> onMessageExtend;

private:
    void read(const nxq::ServerMessage& message) const;
};
