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

/// Calls a module's entry point, `extern "C" const Interface* ENTRY()`, for its interface.
template <class Interface>
const Interface& loadModule(std::string_view file, const char* entry) {
    const auto start = reinterpret_cast<const Interface* (*)()>(findModuleEntry(file, entry));
    return *start();
}

}  // namespace engine
