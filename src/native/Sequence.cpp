#include "native/Sequence.h"

namespace nxq {
namespace {

constexpr std::uint32_t SEQUENCE_MASK = (1U << 28) - 1;

std::uint32_t step(std::uint32_t state) {
    return state * 1664525U + 1013904223U;
}

}  // namespace

std::uint32_t nxq_ext_getMyNextSeq(std::uint32_t previous, std::int64_t userId) {
    // Doubling the id keeps the increment odd, which gives every user the full period.
    return (step(previous) + 2 * static_cast<std::uint32_t>(userId)) & SEQUENCE_MASK;
}

void nxq_ext_encryptByteArray(std::uint32_t number, std::string& bytes) {
    std::uint32_t state = number;
    for (char& byte : bytes) {
        state = step(state);
        byte = static_cast<char>(byte ^ static_cast<char>(state >> 24));
    }
}

}  // namespace nxq
