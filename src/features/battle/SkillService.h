// The small badges by which the pet screens show a pet's skills and the pet that it has summoned.
#pragma once

#include <optional>

#include "engine/Context.h"
#include "engine/scene/Node.h"

namespace pet {
class Pet;
}

namespace battle {

/// Every badge is a new node of 188 x 80 around its origin; its child "skill" is the part to tap.
class SkillService : public engine::Singleton<SkillService> {
public:
    SkillService() { loadImg(); }

    /// Null for a skill that is neither physical nor magic.
    engine::NodePtr getBaseSkillSprite(int skillId) const;
    engine::NodePtr getUtimateSkillSprite(int skillId) const;
    /// Null for 0, which stands for no hero skill. An absent id gives the default skill's badge.
    engine::NodePtr getHeroSkillSprite(std::optional<int> skillId) const;
    /// Without a pet it reads "无".
    engine::NodePtr getSummonSprite(const pet::Pet* summoned) const;

    bool isSummoner(int raceId) const;
    void loadImg() const;
};

}  // namespace battle
