// The texts of the sea route's result codes.
#pragma once

#include <optional>
#include <string_view>

namespace onepiece {

struct OnePieceError {
    static std::optional<std::string_view> error(int code);
    /// A code without a text is only logged.
    static void showError(std::optional<int> code);
};

}  // namespace onepiece
