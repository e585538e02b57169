// Reads the login server's small XML documents.
#pragma once

#include <string_view>

#include "native/Value.h"

namespace nxq {

/// `<r><c>ok</c></r>` is read as `tree["r"]["c"]["_content"]`. An element without text has no
/// `_content`; of namesakes the first counts; attributes are left out, and declared entities are
/// never expanded. Gives null for a text that is malformed, or too large or deep to be a reply.
Value xmlParseString(std::string_view text);

}  // namespace nxq
