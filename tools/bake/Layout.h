// Checks an expanded <layout> against what the engine's loader understands.
#pragma once

#include "tools/bake/Element.h"
#include "tools/bake/Jobs.h"

namespace bake {

/// Every picture and frame that exists, with its insets if it has any.
using InsetsByPicture = ByName<std::string>;

Job layoutJob(Element layout, const InsetsByPicture& pictures);

}  // namespace bake
