// What the pack's screens have in common: filling holders and texts, skill badges and guard stones.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "features/pet/Pet.h"
#include "features/pet/PetDictionary.h"

namespace pack {

/// Empties the holder and centres the content in it, if there is any.
void fillHolder(engine::Node& holder, const engine::NodePtr& content);

void setText(const engine::Node& parent, std::string_view path, std::string text);

/// The label index that stands for a kind of pet; -1 for none.
int mainRaceTypeOf(const pet::PetDictionary& kind);

/// Fills the holders "base", "ultimate" and "hero" with badges that show a tip when tapped.
void showSkills(const engine::Node& holders, const pet::Pet& pet);

/// Null for a pet whose race cannot summon.
engine::NodePtr createSummonBadge(const pet::Pet& pet);

/// Writes a guard stone's name in its quality's colour, and nothing for an unknown id.
void showStoneName(const engine::Node& parent, std::string_view path, int stoneId);

}  // namespace pack
