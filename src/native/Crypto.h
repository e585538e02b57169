// Digests, hex, random keys and the cipher of the app's local files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nxq {

constexpr std::size_t KEY_SIZE = 32;

/// Two lowercase digits per byte.
std::string toHex(std::string_view bytes);
/// Reads digits of either case and ignores a single character left at the end. Gives none when a
/// pair is not hex.
std::optional<std::string> fromHex(std::string_view text);

/// The digest as 32 lowercase hex digits.
std::string md5(std::string_view bytes);

/// `KEY_SIZE` bytes from the system's secure source.
std::string randomKey();

/// Enciphers in place and keeps the length. The key may have any length.
void nxq_string_encrypt(std::string& bytes, std::string_view key);
void nxq_string_decrypt(std::string& bytes, std::string_view key);

/// Starts the cryptographic library, and tells whether it offers all of the above.
bool nxq_init();

}  // namespace nxq
