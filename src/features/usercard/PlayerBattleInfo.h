// The team that a player would bring to a battle, as the server reports it.
#pragma once

#include <cstdint>
#include <optional>

#include "features/pet/Pet.h"
#include "features/tactic/Formation.h"

namespace usercard {

struct PlayerBattleInfo {
    /// None for a record without a formation, which is how a failed request answers.
    static std::optional<PlayerBattleInfo> parse(nxq::View record);

    tactic::FormationRecord formation;
    pet::PetList pets;
    /// Both are of all the pets together.
    std::int64_t power = 0;
    std::int64_t speed = 0;
};

}  // namespace usercard
