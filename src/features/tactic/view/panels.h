// Read-only pictures of a formation and of a hero skill. Their frames load on demand.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "features/pet/Pet.h"

namespace tactic::service {

/// The nine places, 372 x 372 from the node's bottom left corner, with the front column on the
/// right. A pet is looked for in `pets`, and then in the player's pack.
engine::NodePtr getFormationPanel(std::string_view ps, const pet::PetList& pets = {});

/// The skill's icon and name, 260 x 56 from the node's bottom left corner. Null for skill 0.
engine::NodePtr getHeroSkillPanel(int hs);

/// The name of the frame of a hero skill's icon.
std::string getHeroSkillIconFrame(int hs);

/// Makes an icon bob without end.
void initSkillIconAction(engine::Node& node);

}  // namespace tactic::service
