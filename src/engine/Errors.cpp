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
    tell(Errors::getInstance().escaped, error.what());
}

}  // namespace engine
