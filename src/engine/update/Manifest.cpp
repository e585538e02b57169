#include "engine/update/Manifest.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "native/Crypto.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MD5_DIGITS = 32;

std::optional<Manifest::Asset> parseAsset(const Json& entry) {
    const std::string digits = entry.at("md5");
    const auto digest = nxq::fromHex(digits);
    const Json& size = entry.at("size");
    if (digits.size() != MD5_DIGITS || !digest) return std::nullopt;
    if (!size.is_number_unsigned() || size.get<std::size_t>() > Manifest::MAX_ASSET_SIZE) {
        return std::nullopt;
    }
    return Manifest::Asset{nxq::toHex(*digest), size, entry.value("compressed", false)};
}

std::optional<Manifest> parseManifest(const Json& root) {
    Manifest manifest{root.at("version"), root.value("packageUrl", "")};
    const Json& assets = root.at("assets");
    if (Manifest::versionNumbers(manifest.version).size() < 2 || !assets.is_object())
        return std::nullopt;
    for (const auto& [path, entry] : assets.items()) {
        const auto asset = parseAsset(entry);
        if (!asset || !isAssetPath(path)) return std::nullopt;
        manifest.assets.emplace(path, *asset);
    }
    return manifest;
}

}  // namespace

std::vector<unsigned> Manifest::versionNumbers(std::string_view version) {
    std::vector<unsigned> numbers;
    for (const char* next = version.begin();;) {
        const auto [end, error] = std::from_chars(next, version.end(), numbers.emplace_back());
        if (error != std::errc()) return {};
        if (end == version.end()) return numbers;
        if (*end != '.') return {};
        next = end + 1;
    }
}

std::optional<Manifest> Manifest::parse(std::string_view text) {
    // No stored manifest is the first start's usual case, not an error to throw for.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return std::nullopt;
    try {
        return parseManifest(root);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

bool Manifest::isNewerThan(const Manifest& other) const {
    return versionNumbers(version) > versionNumbers(other.version);
}

bool isAssetPath(std::string_view path) {
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\'; };
    return path.starts_with("res/") && !path.ends_with('/') && std::ranges::none_of(path, isOdd) &&
           Path(path).lexically_normal().native() == path;
}

}  // namespace engine
