// Fuzzes what reads bytes from a server: frames, AMF3 and XML.
#include <cstdlib>

#include "native/Amf3.h"
#include "native/Frame.h"
#include "native/Xml.h"

namespace {

std::optional<nxq::Value> tryDecode(std::string_view bytes) {
    try {
        return nxq::amf3_decode(bytes);
    } catch (const nxq::DecodeError&) {
        return std::nullopt;
    }
}

/// What was decoded must come through another round unchanged.
void checkAmf3(std::string_view bytes) {
    const auto value = tryDecode(bytes);
    if (!value) return;
    std::string encoded;
    try {
        encoded = nxq::amf3_encode(*value);
    } catch (const std::invalid_argument&) {
        return;  // A sealed member may be nameless; a dynamic one may not.
    }
    if (encoded.size() > 100'000) return;  // Written out in full, it may pass the size limit.
    if (nxq::amf3_encode(nxq::amf3_decode(encoded)) != encoded) std::abort();
}

void checkFrames(std::string_view stream) {
    nxq::FrameReader reader;
    const std::size_t middle = stream.size() / 2;
    try {
        for (const auto piece : {stream.substr(0, middle), stream.substr(middle)}) {
            reader.feed(piece);
            while (const auto message = reader.next()) {
                const nxq::ServerMessage decoded = nxq::decodeServerMessage(*message);
                if (nxq::encodeServerMessage(decoded) != *message) std::abort();
                tryDecode(decoded.body);
            }
        }
    } catch (const nxq::DecodeError&) {
        return;  // The socket would end here.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkFrames(bytes);
    checkAmf3(bytes);
    nxq::xmlParseString(bytes);
    return 0;
}
