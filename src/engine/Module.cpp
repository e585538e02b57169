#include "engine/Module.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace engine {

void* findModuleEntry(std::string_view name) {
    const std::string file = std::string("luopo-").append(name).append(".so");
    const std::string entry = std::string("luopo_").append(name).append("_module");
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / file;
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* start = library ? ::dlsym(library, entry.c_str()) : nullptr;
    if (!start) {
        const char* reason = ::dlerror();
        throw std::runtime_error(
            std::string("no module ").append(file).append(": ").append(reason ? reason : ""));
    }
    return start;
}

}  // namespace engine
