// Unpacks a downloaded zip archive of assets.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The content of each file by its path. None when the archive is broken, unpacks to more than an
/// asset may hold, or names anything but asset paths. A link comes out as a plain file.
std::optional<std::map<std::string, std::string>> unpackAssets(std::string_view zip);

}  // namespace engine
