// What the two socket wrappers share: the fields of a message are collected, then sent as one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/ByteBuffer.h"
#include "foundation/common/Callback.h"
#include "native/Socket.h"

using SocketEvent = nxq::SocketEvent;

/// To be owned by a `shared_ptr`: the owner may let it go from inside one of its callbacks.
template <class Native>
class SocketWriter : ByteBuffer, public std::enable_shared_from_this<SocketWriter<Native>> {
public:
    using ByteBuffer::writeBoolean;
    using ByteBuffer::writeByte;
    using ByteBuffer::writeBytes;
    using ByteBuffer::writeInt;
    using ByteBuffer::writeShort;
    using ByteBuffer::writeUTF;

    /// A closed socket sends nothing.
    void send() {
        const ByteBuffer message = std::exchange<ByteBuffer>(*this, {});
        if (_native) _native->send(message.getBytes());
    }

    bool isConnected() const { return _connected; }

    /// For good. No callback runs afterwards.
    void close() {
        _connected = false;
        _native.reset();
    }

    Callback<> onConnect;
    /// The connection could not be made, or broke. The socket closes itself afterwards.
    Callback<> onError;

protected:
    explicit SocketWriter(std::unique_ptr<Native> native) : _native(std::move(native)) {}
    ~SocketWriter() = default;

    /// Null once closed.
    Native* native() const { return _native.get(); }

    template <class Read>
    void open(const std::string& host, std::uint16_t port, Read onRead) {
        if (!_native) return;
        _native->registerEventHandler([this, onRead](SocketEvent event, const auto& data) {
            const auto alive = this->shared_from_this();
            engine::callSafely([&] {
                if (event == SocketEvent::Event_ON_READ)
                    onRead(data);
                else
                    onStateEvent(event);
            });
        });
        _native->connect(host, port);
    }

private:
    void onStateEvent(SocketEvent event) {
        if (event == SocketEvent::Event_ON_CONNECT) {
            _connected = true;
            onConnect();
        } else if (event == SocketEvent::Event_ON_ERROR) {
            _connected = false;
            onError();
            close();
        }
    }

    std::unique_ptr<Native> _native;
    bool _connected = false;
};
