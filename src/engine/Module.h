// Modules: shared libraries of the engine's own, beside the program, each of which links a system
// library that is slow to load and hands the engine what it needs of it. The program loads one when
// it first needs it, so that the libraries behind it cost nothing at the start and stay out of the
// scope that every later symbol look-up searches.
#pragma once

#include <string_view>

namespace engine {

/// The address of a module's entry point, loading the module if it is not loaded yet. A module
/// stays for the run: what it links is not made to be unloaded. Throws `std::runtime_error` when
/// the module is missing or damaged.
void* findModuleEntry(std::string_view file, const char* entry);

/// A module's interface, from its entry point `extern "C" const Interface* ENTRY_POINT()` in the
/// file `FILE_NAME`, both of which the interface names. Loaded at the first call that succeeds.
template <class Interface>
const Interface& loadedModule() {
    using Entry = const Interface* (*)();
    static const Interface& loaded =
        *reinterpret_cast<Entry>(findModuleEntry(Interface::FILE_NAME, Interface::ENTRY_POINT))();
    return loaded;
}

}  // namespace engine
