/*
 * Makes a uniquely named folder under the system's temporary path and removes the whole tree with
 * the object, ignoring a failure to remove.
 */
#include "engine/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "luopo-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
