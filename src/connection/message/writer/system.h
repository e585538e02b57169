// Writes the system messages on the session's socket.
#pragma once

#include <string_view>

#include "connection/message/UpCommand.h"
#include "foundation/ByteBuffer.h"
#include "native/Frame.h"

namespace message::writer {

/// The three fields with which every message begins.
ByteBuffer head(nxq::MessageKind kind, UpCommand command, int room);
void send(const ByteBuffer& message);

namespace system {

void login(std::string_view zone, std::string_view userName, std::string_view sessionKey);
void logOut();
void joinRoom(std::string_view name, bool flag = false, bool stayInRoom = false,
              int roomToLeave = -1, std::string_view text = "");

}  // namespace system
}  // namespace message::writer
