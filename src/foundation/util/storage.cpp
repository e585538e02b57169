#include "foundation/util/storage.h"

#include "engine/Files.h"

namespace util::storage {

std::optional<std::string> getAppDir() {
    const engine::Path& folder = engine::Files::getInstance().getWritablePath();
    if (!engine::createDirectory(folder)) return std::nullopt;
    return (folder / "").string();
}

}  // namespace util::storage
