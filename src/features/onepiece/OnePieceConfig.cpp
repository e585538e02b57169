/*
 * Searches the short boat table from its start; type 7 finds the golden whale, while type 4 gives
 * null, which callers must test for.
 */
#include "features/onepiece/OnePieceConfig.h"

#include <algorithm>

#include "foundation/util/log.h"

namespace onepiece {

const BoatConfig* OnePieceConfig::find(int type) {
    const auto* boat = std::ranges::find(configs, type, &BoatConfig::type);
    if (boat != configs.end()) return boat;
    util::log::error("unknown boat type", type);
    return nullptr;
}

}  // namespace onepiece
