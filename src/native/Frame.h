// Frames on the game socket, and the two kinds of message that a server puts in them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "native/Wire.h"

namespace nxq {

constexpr std::size_t MAX_FRAME_SIZE = 1 << 20;

/// The message after its four-byte length.
std::string encodeFrame(std::string_view message);

/// Cuts a stream into messages, however it was split on the way.
class FrameReader {
public:
    void feed(std::string_view bytes);
    /// The next whole message, if it has come. Throws `DecodeError` for a length over the limit.
    std::optional<std::string> next();

private:
    std::string _buffer;
    std::size_t _position = 0;
};

/// The first byte of every message, in both directions.
enum class MessageKind : std::uint8_t { SYSTEM = 0, EXTENSION = 1 };

struct ServerMessage {
    /// May hold a value that has no name; readers ignore such messages.
    MessageKind kind = MessageKind::SYSTEM;
    /// Only system messages have a command and a room.
    std::uint16_t command = 0;
    std::int32_t room = -1;
    /// The fields of a system message, or the AMF3 bytes of an extension message.
    std::string body;
};

std::string encodeServerMessage(const ServerMessage& message);
/// Throws `DecodeError` when the header is cut short.
ServerMessage decodeServerMessage(std::string_view bytes);

}  // namespace nxq
