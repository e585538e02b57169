// A raw connection, which knows neither frames nor kinds of message.
#pragma once

#include "connection/net/SocketWriter.h"
#include "engine/Context.h"

class Socket : public SocketWriter<nxq::Socket> {
public:
    Socket() : SocketWriter(std::make_unique<nxq::Socket>(engine::Context::get<nxq::Network>())) {}

    void connect(const std::string& host, std::uint16_t port) {
        open(host, port, [this](std::string_view bytes) {
            ::ByteBuffer buffer{std::string(bytes)};
            onRead(buffer);
        });
    }

    Callback<::ByteBuffer&> onRead;
};
