/*
 * Appends fields to a byte string and reads them back from a position that counts from 1. Integers
 * of every size go through writeInteger and readInteger, which share shiftOf for the byte order.
 * The limit grows with each write but bounds only getBytes, not the reads.
 */
#include "foundation/ByteBuffer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

ByteBuffer& ByteBuffer::writeUTF(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("the text is too long for a UTF field");
    }
    return writeShort(std::ssize(text)).writeBytes(text);
}

ByteBuffer& ByteBuffer::writeBytes(std::string_view bytes) {
    _buffer += bytes;
    _limit += bytes.size();
    return *this;
}

std::string ByteBuffer::readUTF() {
    const std::size_t count = readInteger(2);
    // The substring stops at the end of the buffer, but the position moves by the full claimed
    // count, which is what isOverrun detects.
    std::string text(unread().substr(0, count));
    _position += count;
    return text;
}

std::string ByteBuffer::getBytes() const {
    if (_position > _limit) return {};
    // Both ends are included: position 3 and limit 5 give 3 bytes.
    return std::string(unread().substr(0, _limit - _position + 1));
}

ByteBuffer& ByteBuffer::writeInteger(std::int64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) _buffer += static_cast<char>(value >> shiftOf(i, size));
    _limit += size;
    return *this;
}

std::uint32_t ByteBuffer::readInteger(std::size_t size) {
    const std::string_view bytes = unread();
    if (bytes.size() < size) throw std::out_of_range("the buffer ends inside a field");

    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The unsigned cast keeps a byte above 127 from spreading its sign into the higher bits.
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << shiftOf(i, size);
    }
    _position += size;
    return value;
}

std::size_t ByteBuffer::shiftOf(std::size_t index, std::size_t size) const {
    // In a 4-byte field, byte 0 is shifted by 24 when big-endian and by 0 when little-endian.
    return 8 * (_endian == ENDIAN_BIG ? size - 1 - index : index);
}

std::string_view ByteBuffer::unread() const {
    // Clamped because substr throws when it starts beyond the end, as it would after an overrun.
    return std::string_view(_buffer).substr(std::min(_position - 1, _buffer.size()));
}
