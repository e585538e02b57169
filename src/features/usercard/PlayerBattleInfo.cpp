/*
 * Builds a player's battle team from one record, with the formation under "cf" and the pets under
 * "cl".
 */
#include "features/usercard/PlayerBattleInfo.h"

namespace usercard {

std::optional<PlayerBattleInfo> PlayerBattleInfo::parse(nxq::View record) {
    const nxq::View formation = record["cf"];
    if (!formation.present()) return std::nullopt;

    pet::PetList pets;
    for (const nxq::View entry : record["cl"].items()) pets.push_back(pet::Pet::parse(entry));
    // The power is read from inside the formation record, but the speed from the record around it.
    return PlayerBattleInfo{.formation = tactic::FormationRecord::parse(formation),
                            .pets = std::move(pets),
                            .power = formation["zdl"].text().value_or(""),
                            .speed = record["sp"].text().value_or("")};
}

}  // namespace usercard
