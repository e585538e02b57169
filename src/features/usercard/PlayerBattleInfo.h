// The team that a player would bring to a battle, as the server reports it.
#pragma once

#include <optional>
#include <string>

#include "features/pet/Pet.h"
#include "features/tactic/Formation.h"

namespace usercard {

struct PlayerBattleInfo {
    /// None for a record without a formation, which is how a failed request answers.
    static std::optional<PlayerBattleInfo> parse(nxq::View record);

    tactic::FormationRecord formation;
    pet::PetList pets;
    /// Both are of all the pets together, written as the server sent them, fraction and all.
    std::string power;
    std::string speed;
};

}  // namespace usercard
