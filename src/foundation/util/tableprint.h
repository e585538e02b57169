// Writes a dynamic value to the developer log, one debug line per entry.
#pragma once

#include <string>

#include "native/Value.h"

namespace util::tableprint {

void info(nxq::View value, const std::string& indent = "");

}  // namespace util::tableprint
