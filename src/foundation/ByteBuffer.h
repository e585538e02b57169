// Builds and parses the binary fields of system messages and of the app's record files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

/// Writes append at the end. Reads start at the position, which counts from 1, and throw
/// `std::out_of_range` without moving it when an integer is cut off.
class ByteBuffer {
public:
    enum class Endian { BIG, LITTLE };
    static constexpr Endian ENDIAN_BIG = Endian::BIG;
    static constexpr Endian ENDIAN_LITTLE = Endian::LITTLE;

    ByteBuffer() = default;
    explicit ByteBuffer(std::string bytes, Endian endian = ENDIAN_BIG)
        : _buffer(std::move(bytes)), _limit(_buffer.size()), _endian(endian) {}

    std::size_t getPosition() const { return _position; }
    void setPosition(std::size_t position) { _position = position; }
    std::size_t getLimit() const { return _limit; }
    void setLimit(std::size_t limit) { _limit = limit; }
    Endian getEndian() const { return _endian; }
    void setEndian(Endian endian) { _endian = endian; }

    /// A value that does not fit is cut to the field's low bytes.
    ByteBuffer& writeByte(std::int64_t value) { return writeInteger(value, 1); }
    ByteBuffer& writeShort(std::int64_t value) { return writeInteger(value, 2); }
    ByteBuffer& writeInt(std::int64_t value) { return writeInteger(value, 4); }
    ByteBuffer& writeBoolean(bool value) { return writeByte(value ? '1' : '0'); }
    /// Throws `std::length_error` for a text of more than 65535 bytes.
    ByteBuffer& writeUTF(std::string_view text);
    ByteBuffer& writeBytes(std::string_view bytes);

    int readByte() { return static_cast<int>(readInteger(1)); }
    int readShort() { return static_cast<std::int16_t>(readInteger(2)); }
    int readInt() { return static_cast<std::int32_t>(readInteger(4)); }
    bool readBoolean() { return readByte() == '1'; }
    /// A text that is cut off gives what remains, and leaves the buffer overrun.
    std::string readUTF();

    /// The bytes from the position to the limit.
    std::string getBytes() const;

    /// True when a text has claimed more bytes than there were.
    bool isOverrun() const { return _position > _buffer.size() + 1; }

private:
    ByteBuffer& writeInteger(std::int64_t value, std::size_t size);
    std::uint32_t readInteger(std::size_t size);
    std::size_t shiftOf(std::size_t index, std::size_t size) const;
    std::string_view unread() const;

    std::string _buffer;
    std::size_t _position = 1;
    std::size_t _limit = 0;
    Endian _endian = ENDIAN_BIG;
};
