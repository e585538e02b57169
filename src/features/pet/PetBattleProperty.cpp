/*
 * Splits a '#'-separated text into a fixed array of eight numbers, in which each value lies at its
 * property id less 1.
 */
#include "features/pet/PetBattleProperty.h"

#include <numeric>

#include "foundation/util/string.h"

namespace pet {

PetBattleProperty::PetBattleProperty(std::string_view text) {
    const auto pieces = util::string::split(text, "#");
    // Pieces past the eighth are dropped, and slots without a piece keep their 0.
    for (std::size_t i = 0; i < std::min(pieces.size(), _propertys.size()); ++i)
        _propertys[i] = nxq::toInteger<int>(nxq::parseNumber(pieces[i])).value_or(0);
}

int PetBattleProperty::getPropertyByPropertyId(int id) const {
    return id >= MAX_HP && id <= SPEED ? _propertys[id - 1] : 0;
}

std::int64_t PetBattleProperty::getTotal() const {
    return std::accumulate(_propertys.begin(), _propertys.end(), std::int64_t{0});
}

}  // namespace pet
