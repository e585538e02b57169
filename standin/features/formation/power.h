// The server's own reckoning of a team's combat power, from the client's data files.
#pragma once

#include "standin/features/pet/Pet.h"

namespace standin {

std::int64_t teamPower(World& world, const std::vector<const Pet*>& team, int heroSkill, int level);

}  // namespace standin
