#include "engine/Errors.h"

#include <fmt/format.h>

namespace engine {
namespace {

void tell(const Signal<std::string_view>& signal, std::string_view message) {
    if (signal.empty()) fmt::print(stderr, "error: {}\n", message);
    signal.emit(message);
}

}  // namespace

void reportError(std::string_view message) {
    tell(Errors::getInstance().reported, message);
}

void reportEscape(const std::exception& error) {
    Errors& errors = Errors::getInstance();
    // Told of its own escape, a listener that throws would be told again without end.
    if (errors.escaping) return fmt::print(stderr, "error: {}\n", error.what());
    errors.escaping = true;
    tell(errors.escaped, error.what());
    errors.escaping = false;
}

}  // namespace engine
