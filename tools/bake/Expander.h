// Turns a source's templates, styles, loops, conditions and expressions into plain elements.
#pragma once

#include "tools/bake/Definitions.h"

namespace bake {

/// The sources supply the tables that are named by their file.
std::vector<Element> expand(const Document& document, const Sources& sources);

}  // namespace bake
