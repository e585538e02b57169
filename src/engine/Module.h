// Modules: shared libraries of the engine's own, beside the program, each of which links a system
// library that is slow to load and hands the engine what it needs of it. The program loads one when
// it first needs it, so that the libraries behind it cost nothing at the start and stay out of the
// scope that every later symbol look-up searches.
//
// A module NAME is the file `luopo-NAME.so`, whose entry point `luopo_NAME_module` gives a table of
// what it offers. The table's type names the module as `NAME`; the module defines the entry with
// `LUOPO_MODULE_ENTRY(NAME, table)`.
#pragma once

#include <string_view>

namespace engine {

/// The address of a module's entry point, loading the module if it is not loaded yet. A module
/// stays for the run: what it links is not made to be unloaded. Throws `std::runtime_error` when
/// the module is missing or damaged.
void* findModuleEntry(std::string_view name);

/// The table of the module that `Interface::NAME` names, loaded at the first call that succeeds.
template <class Interface>
const Interface& loadedModule() {
    using Entry = const Interface* (*)();
    static const Interface& loaded = *reinterpret_cast<Entry>(findModuleEntry(Interface::NAME))();
    return loaded;
}

/// Runs the load on a worker once the loads asked for before it are done: the C library loads one
/// library at a time anyway, and so what is asked for first is there first.
void preload(void (*load)());

/// Starts loading the module, for a caller that needs it soon. The first use waits for what is
/// left of the load, and meets a failure again.
template <class Interface>
void preloadModule() {
    preload([] { loadedModule<Interface>(); });
}

}  // namespace engine

#define LUOPO_MODULE_ENTRY(name, table)                                                            \
    extern "C" __attribute__((visibility("default"))) decltype(&(table)) luopo_##name##_module() { \
        return &(table);                                                                           \
    }
