#include "native/Crypto.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace nxq {
namespace {

enum class Direction { DECRYPT = 0, ENCRYPT = 1 };

void check(int result) {
    if (result != 1) throw std::runtime_error("the cryptographic library failed");
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string result(EVP_MD_get_size(algorithm), '\0');
    check(EVP_Digest(bytes.data(), bytes.size(), bytesOf(result), nullptr, algorithm, nullptr));
    return result;
}

// The files have no room for a nonce. In CFB8 mode the key stream depends on the bytes before, so
// two files share it only for as long as they begin alike.
void applyCipher(std::string& bytes, std::string_view key, Direction direction) {
    std::string keyAndIv = digest(key, EVP_sha384());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher) throw std::bad_alloc();
    check(EVP_CipherInit(cipher.get(), EVP_aes_256_cfb8(), bytesOf(keyAndIv),
                         bytesOf(keyAndIv) + KEY_SIZE, static_cast<int>(direction)));
    int written = 0;
    check(EVP_CipherUpdate(cipher.get(), bytesOf(bytes), &written, bytesOf(bytes),
                           static_cast<int>(bytes.size())));
}

}  // namespace

std::string toHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::string> fromHex(std::string_view text) {
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        unsigned char byte = 0;
        const char* end = text.data() + 2;
        if (std::from_chars(text.data(), end, byte, 16).ptr != end) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string md5(std::string_view bytes) {
    return toHex(digest(bytes, EVP_md5()));
}

std::string randomKey() {
    std::string key(KEY_SIZE, '\0');
    check(RAND_bytes(bytesOf(key), KEY_SIZE));
    return key;
}

void nxq_string_encrypt(std::string& bytes, std::string_view key) {
    applyCipher(bytes, key, Direction::ENCRYPT);
}

void nxq_string_decrypt(std::string& bytes, std::string_view key) {
    applyCipher(bytes, key, Direction::DECRYPT);
}

bool nxq_init() {
    try {
        std::string probe = md5("");
        nxq_string_encrypt(probe, randomKey());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace nxq
