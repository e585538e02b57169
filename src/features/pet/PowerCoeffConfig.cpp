/*
 * Loads the coefficient table once, in the constructor, into a map with one entry for each pair of
 * races, so that a lookup is a single search by a joined key.
 */
#include "features/pet/PowerCoeffConfig.h"

#include <fmt/format.h>

#include "foundation/resource/DataTable.h"
#include "foundation/util/string.h"

namespace pet {

PowerCoeffConfig::PowerCoeffConfig() {
    DataTable::forEachRow("data/summons.tsv", [this](const nxq::Row& row) {
        const int summoner = row.integer("summoner");
        const double coefficient = row.number("coefficient");
        const std::string_view races = row.text("summoned");
        // Summoner 5 with "7,8" fills "5_7" and "5_8". If a pair is listed twice, the later row
        // wins.
        for (const int summoned : util::string::splitToInt<int>(races, ","))
            _coefficients[getKey(summoner, summoned)] = coefficient;
    });
}

std::string PowerCoeffConfig::getKey(int summonerRaceId, int summonedRaceId) {
    // The separator keeps pairs apart: 1 and 23 give "1_23", 12 and 3 give "12_3".
    return fmt::format("{}_{}", summonerRaceId, summonedRaceId);
}

std::optional<double> PowerCoeffConfig::find(int summonerRaceId, int summonedRaceId) {
    const auto& coefficients = getInstance()._coefficients;
    const auto found = coefficients.find(getKey(summonerRaceId, summonedRaceId));
    if (found == coefficients.end()) return std::nullopt;
    return found->second;
}

}  // namespace pet
