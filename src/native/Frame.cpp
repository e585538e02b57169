#include "native/Frame.h"

#include <utility>

namespace nxq {

std::string encodeFrame(std::string_view message) {
    return bigEndian(static_cast<std::uint32_t>(message.size())).append(message);
}

void FrameReader::feed(std::string_view bytes) {
    _buffer.erase(0, std::exchange(_position, 0));
    _buffer += bytes;
}

std::optional<std::string> FrameReader::next() {
    Reader in(std::string_view(_buffer).substr(_position));
    if (in.rest().size() < sizeof(std::uint32_t)) return std::nullopt;
    const auto length = in.read<std::uint32_t>();
    if (length > MAX_FRAME_SIZE) throw DecodeError("a frame is too large");
    if (in.rest().size() < length) return std::nullopt;
    _position += sizeof(length) + length;
    return std::string(in.bytes(length));
}

std::string encodeServerMessage(const ServerMessage& message) {
    std::string bytes(1, static_cast<char>(message.kind));
    if (message.kind == MessageKind::SYSTEM) {
        bytes += bigEndian(message.command) + bigEndian(message.room);
    }
    return bytes + message.body;
}

ServerMessage decodeServerMessage(std::string_view bytes) {
    Reader in(bytes);
    ServerMessage message{.kind = MessageKind{in.read<std::uint8_t>()}};
    if (message.kind == MessageKind::SYSTEM) {
        message.command = in.read<std::uint16_t>();
        message.room = in.read<std::int32_t>();
    }
    message.body = in.rest();
    return message;
}

}  // namespace nxq
