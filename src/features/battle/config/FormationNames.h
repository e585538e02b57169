// The display names of formations and hero skills, for the battle's panels and the formation
// screens, which offer them as `tactic::service`.
#pragma once

#include <optional>
#include <string>

namespace battle {

/// None for an id outside 1 to 9.
std::optional<std::string> getFormationNameById(int id);

std::string getHeroSkillNameById(int id);
std::string getHeroSkillDescriptionById(int id);

}  // namespace battle
