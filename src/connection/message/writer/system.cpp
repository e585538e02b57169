/*
 * Builds the login, logout and join-room requests as byte messages. Each starts with the fields
 * from head, adds its own in a fixed order, and goes out whole through send on the socket that the
 * session holds at that moment.
 */
#include "connection/message/writer/system.h"

#include "connection/net/GameSocket.h"
#include "connection/session.h"

namespace message::writer {

ByteBuffer head(nxq::MessageKind kind, UpCommand command, int room) {
    ByteBuffer fields;
    fields.writeByte(static_cast<int>(kind)).writeShort(static_cast<int>(command)).writeInt(room);
    return fields;
}

void send(const ByteBuffer& message) {
    // Null until a socket has been stored in the session; the message is then dropped silently.
    if (const auto& socket = session().socket) {
        socket->writeBytes(message.getBytes());
        socket->send();
    }
}

namespace system {

constexpr auto KIND = nxq::MessageKind::SYSTEM;

void login(std::string_view zone, std::string_view userName, std::string_view sessionKey) {
    send(head(KIND, UpCommand::Login, Session::NO_ROOM)
             .writeUTF(zone)
             .writeUTF(userName)
             .writeUTF(sessionKey));
}

void logOut() {
    send(head(KIND, UpCommand::Logout, Session::NO_ROOM));
}

void joinRoom(std::string_view name, bool flag, bool stayInRoom, int roomToLeave,
              std::string_view text) {
    const int active = session().activeRoomId;
    const bool inRoom = active != Session::NO_ROOM;
    // With room 5 active and the default arguments, the message carries 5, the name, true and 5
    // again. Outside a room the leave flag is false and roomToLeave is ignored, so both room
    // fields are -1.
    send(head(KIND, UpCommand::JoinRoom, active)
             .writeUTF(name)
             .writeBoolean(inRoom && !stayInRoom)
             .writeInt(inRoom && roomToLeave > Session::NO_ROOM ? roomToLeave : active)
             .writeBoolean(flag)
             .writeUTF(text));
}

}  // namespace system
}  // namespace message::writer
