/*
 * Fills a prepared layout with the details of one pet, and can empty it again. Values that differ
 * from pet to pet come from the pet itself, while race type and job come from the dictionary entry
 * of its race. Pictures go into holder nodes and words into labels, both found by path below
 * `_base`. `clear` walks two lists of these paths, so they have to match what the update methods
 * fill.
 */
#include "features/pack/view/PackCard.h"

#include "features/battle/SkillService.h"
#include "features/battle/avatar/BattleAvatarCard.h"
#include "features/pack/view/parts.h"
#include "features/pet/PetService.h"
#include "features/pet/vocabularies.h"
#include "foundation/common/tip/tipshelper.h"
#include "native/Value.h"

namespace pack {

namespace {

// A holder filled by an update method must be listed here, or its picture would outlast `clear`.
constexpr std::array HOLDERS{"pet/icon",   "profile/genius_icon", "skill/base",  "skill/ultimate",
                             "skill/hero", "property/raceType",   "property/job"};
// The same holds for the labels, which are emptied and not removed.
constexpr std::array TEXTS{"pet/name",          "profile/level",      "profile/stargod",
                           "profile/zhandouli", "profile/genius_dsc", "profile/guard"};

const battle::SkillService& skills() {
    return battle::SkillService::getInstance();
}

}  // namespace

void PackCard::show(const pet::Pet& pet) const {
    const pet::PetDictionary& kind = pet::PetService::getInstance().getPetByRaceId(pet.getRaceId());
    updatePetIconAndName(pet);
    updateLevel(pet.getLevel());
    updateGenius(pet.getGift());
    updateGuard(pet.getGuardStoneId());
    updateStarGod(pet.getStarGodPower());
    updateZhanDouLi(pet.getBattlePower_summonedPet());
    updateRaceType(mainRaceTypeOf(kind));
    // A race without a job is shown as job 0.
    updateJob(kind.getJob().value_or(0));
    updateBaseSkill(pet.getNorSkill());
    updateUltSkill(pet.getUltSkill());
    updateHeroSkill(pet.getHeroSkill());
    // Has to follow `updateHeroSkill`, since both use the holder "skill/hero" and the badge is
    // meant to have the last word.
    updateSummonedIcon(pet);
}

void PackCard::clear() const {
    // Just the children go; the holders themselves stay for the next `show`.
    for (const auto* holder : HOLDERS) _base.child(holder).removeAllChildren();
    for (const auto* text : TEXTS) setText(_base, text, "");
}

void PackCard::updatePetIconAndName(const pet::Pet& pet) const {
    fillHolder(_base.child("pet/icon"), engine::create<battle::BattleAvatarCard>(pet.getRaceId()));
    setText(_base, "pet/name", pet.getName());
}

void PackCard::updateLevel(int level) const {
    setText(_base, "profile/level", std::to_string(level));
}

void PackCard::updateGenius(int grade) const {
    using pet::PetBattlePropertyService;
    // Icon and description are both derived from the same grade, so they can't disagree.
    fillHolder(_base.child("profile/genius_icon"),
               PetBattlePropertyService::getGeniusIconSprite(grade));
    setText(_base, "profile/genius_dsc", PetBattlePropertyService::getGiftDescByGift(grade));
}

void PackCard::updateGuard(int stoneId) const {
    showStoneName(_base, "profile/guard", stoneId);
}

void PackCard::updateStarGod(int power) const {
    setText(_base, "profile/stargod", std::to_string(power));
}

void PackCard::updateZhanDouLi(double power) const {
    // This power is a double, so it goes through the number formatter instead of `std::to_string`,
    // which would add six decimals.
    setText(_base, "profile/zhandouli", nxq::formatNumber(power));
}

void PackCard::updateRaceType(int raceType) const {
    // The id is used twice, for the picture and for the words of its tip.
    showEmblem("property/raceType", pet::RaceTypeService::getIconSprite(raceType),
               pet::RaceTypeService::getAttDescById(raceType));
}

void PackCard::updateJob(int job) const {
    showEmblem("property/job", pet::JobService::getIconSprite(job),
               pet::JobService::getJobDescById(job));
}

void PackCard::updateBaseSkill(int skill) const {
    // The three skill kinds differ in their holder and in the sprite lookup; `showSkill` also
    // receives the id itself.
    showSkill(_base.child("skill/base"), skills().getBaseSkillSprite(skill), skill);
}

void PackCard::updateUltSkill(int skill) const {
    showSkill(_base.child("skill/ultimate"), skills().getUtimateSkillSprite(skill), skill);
}

void PackCard::updateHeroSkill(int skill) const {
    showSkill(_base.child("skill/hero"), skills().getHeroSkillSprite(skill), skill);
}

void PackCard::updateSummonedIcon(const pet::Pet& pet) const {
    // Without a badge the holder is left alone and the hero skill stays in view.
    if (const auto badge = createSummonBadge(pet)) fillHolder(_base.child("skill/hero"), badge);
}

/// The tip is on the icon, so that it goes with it.
void PackCard::showEmblem(std::string_view holder, const engine::NodePtr& icon,
                          std::string label) const {
    // The icon is dereferenced for its tip in the next step, so callers must pass one that is not
    // null.
    fillHolder(_base.child(holder), icon);
    tipshelper::addTips(*icon, {.title = std::move(label)});
}

}  // namespace pack
