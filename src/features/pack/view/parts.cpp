/*
 * Turns ids and pets into the badges, tips and names of the pack's screens. Sprites and texts are
 * looked up in the skill and guard stone services at each call, and nothing is kept here between
 * calls.
 */
#include "features/pack/view/parts.h"

#include "engine/text/Label.h"
#include "features/battle/SkillService.h"
#include "features/battle/config/SkillConfig.h"
#include "features/material/GuardStoneService.h"
#include "features/pet/vocabularies.h"
#include "foundation/common/tip/tipshelper.h"

namespace pack {

using engine::Node;
using engine::NodePtr;

// Both attributes go in together, and a pair without a main type gives -1.
int mainRaceTypeOf(const pet::PetDictionary& kind) {
    return pet::RaceTypeService::getMainRaceTypeId({kind.getAttribute1(), kind.getAttribute2()})
        .value_or(-1);
}

void showSkill(Node& holder, const NodePtr& badge, int skillId) {
    // Comes before the null test, because a null badge is what clears the holder.
    fillHolder(holder, badge);
    if (!badge) return;
    const auto skill = battle::SkillConfigXML::getInstance().getSkillDefineById(skillId);
    tipshelper::addTips(badge->child("skill"), {.title = skill.name, .desc = skill.desc});
}

void showSkills(const Node& holders, const pet::Pet& pet) {
    const auto& skills = battle::SkillService::getInstance();
    const int base = pet.getNorSkill();
    const int ultimate = pet.getUltSkill();
    const int hero = pet.getHeroSkill();
    showSkill(holders.child("base"), skills.getBaseSkillSprite(base), base);
    showSkill(holders.child("ultimate"), skills.getUtimateSkillSprite(ultimate), ultimate);
    showSkill(holders.child("hero"), skills.getHeroSkillSprite(hero), hero);
}

NodePtr createSummonBadge(const pet::Pet& pet) {
    const auto& skills = battle::SkillService::getInstance();
    // The race decides, whether or not the pet has a summoned one at the moment.
    if (!skills.isSummoner(pet.getRaceId())) return nullptr;
    return skills.getSummonSprite(pet.getSummonedPet().get());
}

void showStoneName(const Node& parent, std::string_view path, int stoneId) {
    auto& label = parent.child<engine::Label>(path);
    const auto* stone = material::GuardStoneService::getInstance().getGuardStoneById(stoneId);
    label.setString(stone ? stone->getName() : "");
    // An unknown id leaves the old colour, which does not show on an empty text.
    if (stone) label.setTextColor(stone->getColor());
}

}  // namespace pack
