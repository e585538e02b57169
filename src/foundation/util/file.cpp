/*
 * Saves a buffer as the hex text of its enciphered bytes and loads it by the same steps in
 * reverse. Only saving makes a missing secret; loading without one gives nothing, since a new
 * secret could not decipher an old file.
 */
#include "foundation/util/file.h"

#include "foundation/util/log.h"
#include "foundation/util/storage.h"
#include "native/Crypto.h"

namespace util::file {
namespace {

engine::Path locate(const engine::Path& path) {
    return engine::Files::getInstance().getWritablePath() / path;
}

std::optional<std::string> readSecret() {
    const auto secret = engine::readFile(locate(SECRET_FILE));
    // A secret of the wrong length counts as missing, so the next save replaces it.
    return secret && secret->size() == nxq::KEY_SIZE ? secret : std::nullopt;
}

std::optional<std::string> readOrMakeSecret() {
    if (auto secret = readSecret()) return secret;
    std::string secret = nxq::randomKey();
    // The new secret is used only once it is on disk; a record enciphered under a lost one could
    // never be read again.
    if (storage::getAppDir() && engine::writeFile(locate(SECRET_FILE), secret)) return secret;
    return std::nullopt;
}

}  // namespace

std::optional<ByteBuffer> getf(const engine::Path& path) {
    const auto text = engine::readFile(locate(path));
    if (!text) return std::nullopt;

    auto bytes = nxq::fromHex(*text);
    const auto secret = readSecret();
    if (!bytes || !secret) {
        log::warn("cannot decode", path.string());
        return std::nullopt;
    }
    nxq::nxq_string_decrypt(*bytes, *secret);
    return ByteBuffer(std::move(*bytes));
}

bool savef(const engine::Path& path, const ByteBuffer& buffer) {
    if (const auto secret = readOrMakeSecret()) {
        // A copy, because the cipher works in place and the buffer is const.
        std::string bytes = buffer.getBytes();
        nxq::nxq_string_encrypt(bytes, *secret);
        if (engine::writeFile(locate(path), nxq::toHex(bytes))) return true;
    }
    log::error("cannot write", path.string());
    return false;
}

}  // namespace util::file
