// The numbering of extension requests, and the cipher that each number keys.
#pragma once

#include <cstdint>
#include <string>

namespace nxq {

/// The number after `previous`, which is 0 before an extension's first request of a login.
/// It always fits an AMF3 integer.
std::uint32_t nxq_ext_getMyNextSeq(std::uint32_t previous, std::int64_t userId);

/// Enciphers in place and keeps the length; a second call with the same number undoes it.
/// It ties a request to its place in the sequence, and is no secrecy.
void nxq_ext_encryptByteArray(std::uint32_t number, std::string& bytes);

}  // namespace nxq
