#include "native/GameSocket.h"

namespace nxq {

void GameSocket::registerEventHandler(Handler handler) {
    _socket.registerEventHandler(
        [this, handler = std::move(handler)](SocketEvent event, std::string_view data) {
            if (event != SocketEvent::Event_ON_READ) {
                return handler(event, {.body = std::string(data)});
            }
            ServerMessage message;
            try {
                message = decodeServerMessage(data);
            } catch (const DecodeError& error) {
                _socket.close();
                return handler(SocketEvent::Event_ON_ERROR, {.body = error.what()});
            }
            handler(event, message);
        });
}

}  // namespace nxq
