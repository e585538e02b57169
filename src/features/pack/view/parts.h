// What the pack's screens have in common: filling holders and texts, skill badges and guard stones.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "features/pet/Pet.h"
#include "features/pet/PetDictionary.h"
#include "foundation/ui/fill.h"

namespace pack {

using ui::fillHolder;
using ui::setText;

/// The label index that stands for a kind of pet; -1 for none.
int mainRaceTypeOf(const pet::PetDictionary& kind);

/// Fills the holder with the badge, which shows the skill's tip when tapped; empties it for none.
void showSkill(engine::Node& holder, const engine::NodePtr& badge, int skillId);
/// Fills the holders "base", "ultimate" and "hero" so.
void showSkills(const engine::Node& holders, const pet::Pet& pet);

/// Null for a pet whose race cannot summon.
engine::NodePtr createSummonBadge(const pet::Pet& pet);

/// Writes a guard stone's name in its quality's colour, and nothing for an unknown id.
void showStoneName(const engine::Node& parent, std::string_view path, int stoneId);

}  // namespace pack
