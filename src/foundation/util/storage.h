// Where the app keeps its own few files.
#pragma once

#include <optional>
#include <string>

namespace util::storage {

/// The writable directory, ending with a separator. None when it cannot be created.
std::optional<std::string> getAppDir();

}  // namespace util::storage
