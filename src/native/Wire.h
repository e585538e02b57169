// Big-endian fields, the stuff that frames, messages and AMF3 are made of.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nxq {

/// Bytes from outside that are cut short, malformed or beyond a limit.
struct DecodeError : std::runtime_error {
    using runtime_error::runtime_error;
};

template <std::integral T>
std::string bigEndian(T number) {
    std::string bytes;
    for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8) {
        bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

/// Takes fields off the front of borrowed bytes, and throws `DecodeError` past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    std::string_view bytes(std::size_t count) {
        if (count > _rest.size()) throw DecodeError("the data is cut short");
        const auto taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <std::integral T>
    T read() {
        std::uint64_t number = 0;
        for (const unsigned char byte : bytes(sizeof(T))) number = number << 8 | byte;
        return static_cast<T>(number);
    }

    /// A text after its two-byte length.
    std::string utf() { return std::string(bytes(read<std::uint16_t>())); }

    std::string_view rest() const { return _rest; }

private:
    std::string_view _rest;
};

}  // namespace nxq
