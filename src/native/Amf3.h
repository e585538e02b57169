// AMF3, the encoding of extension messages. docs/protocol.md lists the markers and the limits.
#pragma once

#include <string>
#include <string_view>

#include "native/Value.h"
#include "native/Wire.h"

namespace nxq {

/// Integers beyond 29 bits go as doubles. Throws `std::invalid_argument` for what AMF3 cannot
/// hold, such as a member without a name.
std::string amf3_encode(const Value& value);

/// Reads exactly one value. Throws `DecodeError`, whose text says what is wrong.
Value amf3_decode(std::string_view bytes);

}  // namespace nxq
