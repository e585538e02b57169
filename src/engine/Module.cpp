/*
 * Loads modules from the program's own folder, and runs loads asked for early in the background.
 * These wait in one queue under a mutex, and a worker is given the job of draining it only when
 * none has it already. So they take up one worker at most and run in the order asked for.
 */
#include "engine/Module.h"

#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

#include "engine/Context.h"
#include "engine/Workers.h"

namespace engine {
namespace {

/// The loads asked for and not begun, and whether a worker is taking them.
struct Preloads {
    std::mutex mutex;
    std::deque<void (*)()> waiting;
    bool taking = false;

    void takeAll() {
        for (;;) {
            void (*load)() = nullptr;
            {
                const std::lock_guard lock(mutex);
                if (waiting.empty()) {
                    // Cleared under the lock that saw the queue empty, so a load added right after
                    // finds it false and starts a new drain.
                    taking = false;
                    return;
                }
                load = waiting.front();
                waiting.pop_front();
            }
            try {
                // Run without the lock, so that preload does not wait for a slow load.
                load();
            } catch (const std::exception&) {
                // Met again at the first use, which reports it.
            }
        }
    }
};

}  // namespace

void* findModuleEntry(std::string_view name) {
    const std::string file = std::string("luopo-").append(name).append(".so");
    const std::string entry = std::string("luopo_").append(name).append("_module");
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / file;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* start = library ? ::dlsym(library, entry.c_str()) : nullptr;
    if (!start) {
        const char* reason = ::dlerror();
        throw std::runtime_error(
            std::string("no module ").append(file).append(": ").append(reason ? reason : ""));
    }
    return start;
}

void preload(void (*load)()) {
    auto& preloads = Context::get<Preloads>();
    {
        const std::lock_guard lock(preloads.mutex);
        preloads.waiting.push_back(load);
        if (std::exchange(preloads.taking, true)) return;
    }
    Workers::getInstance().run([&preloads] { preloads.takeAll(); });
}

}  // namespace engine
