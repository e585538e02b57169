// The highest combat power that the player ever had, which decides the zone that he joins.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/common/Callback.h"

namespace arena::helper::power {

/// Asks once per connection. None when the server names no figure.
void getMaxBattlePower(Callback<std::optional<std::int64_t>> callback);

}  // namespace arena::helper::power
