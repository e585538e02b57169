// Named values, and the expressions in braces that use them.
#pragma once

#include "tools/bake/Support.h"

namespace bake {

struct Scope {
    const Scope* outer = nullptr;
    ByName<std::string> values;

    const std::string* find(std::string_view name) const;
};

/// Replaces each `{expression}` in the text by its value. Errors name the place.
std::string interpolate(std::string_view text, const Scope& scope, std::string_view place);

bool isTrue(std::string_view value);

}  // namespace bake
