// The list of a version's downloadable assets. docs/update.md gives its format.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Manifest {
    /// A download is held in memory until it has been checked.
    static constexpr std::size_t MAX_ASSET_SIZE = 256 << 20;

    struct Asset {
        /// In lowercase.
        std::string md5;
        std::size_t size = 0;
        /// A zip archive, which is unpacked and not kept.
        bool compressed = false;

        bool operator==(const Asset&) const = default;
    };

    /// Two or more numbers joined by ".".
    std::string version;
    std::string packageUrl;
    /// By path.
    std::map<std::string, Asset> assets;

    /// None when anything in it is malformed or unsafe.
    static std::optional<Manifest> parse(std::string_view text);
    /// Empty unless the whole text is numbers joined by dots.
    static std::vector<unsigned> versionNumbers(std::string_view version);

    bool isNewerThan(const Manifest& other) const;
};

/// Whether an update may write there: a file under "res/", named without any detour.
bool isAssetPath(std::string_view path);

}  // namespace engine
