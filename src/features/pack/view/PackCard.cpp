#include "features/pack/view/PackCard.h"

#include "features/battle/avatar/BattleAvatarCard.h"
#include "features/pack/view/parts.h"
#include "features/pet/PetService.h"
#include "features/pet/vocabularies.h"
#include "foundation/common/tip/tipshelper.h"

namespace pack {

namespace {

constexpr std::array HOLDERS{"pet/icon",   "profile/genius_icon", "skill/base",  "skill/ultimate",
                             "skill/hero", "property/raceType",   "property/job"};
constexpr std::array TEXTS{"pet/name",          "profile/level",      "profile/stargod",
                           "profile/zhandouli", "profile/genius_dsc", "profile/guard"};

}  // namespace

void PackCard::show(const pet::Pet& pet) const {
    const pet::PetDictionary& kind = pet::PetService::getInstance().getPetByRaceId(pet.getRaceId());
    updatePetIconAndName(pet);
    setText(_base, "profile/level", std::to_string(pet.getLevel()));
    updateGenius(pet.getGift());
    showStoneName(_base, "profile/guard", pet.getGuardStoneId());
    setText(_base, "profile/stargod", std::to_string(pet.getStarGodPower()));
    setText(_base, "profile/zhandouli", std::to_string(pet.getBattlePower_summonedPet()));
    updateRaceType(mainRaceTypeOf(kind));
    updateJob(kind.getJob().value_or(0));
    showSkills(_base.child("skill"), pet);
    updateSummonedIcon(pet);
}

void PackCard::clear() const {
    for (const auto* holder : HOLDERS) _base.child(holder).removeAllChildren();
    for (const auto* text : TEXTS) setText(_base, text, "");
}

void PackCard::updatePetIconAndName(const pet::Pet& pet) const {
    fillHolder(_base.child("pet/icon"), engine::create<battle::BattleAvatarCard>(pet.getRaceId()));
    setText(_base, "pet/name", pet.getName());
}

void PackCard::updateGenius(int grade) const {
    using pet::PetBattlePropertyService;
    fillHolder(_base.child("profile/genius_icon"),
               PetBattlePropertyService::getGeniusIconSprite(grade));
    setText(_base, "profile/genius_dsc", PetBattlePropertyService::getGiftDescByGift(grade));
}

void PackCard::updateRaceType(int raceType) const {
    showEmblem("property/raceType", pet::RaceTypeService::getIconSprite(raceType),
               pet::RaceTypeService::getAttDescById(raceType));
}

void PackCard::updateJob(int job) const {
    showEmblem("property/job", pet::JobService::getIconSprite(job),
               pet::JobService::getJobDescById(job));
}

void PackCard::updateSummonedIcon(const pet::Pet& pet) const {
    if (const auto badge = createSummonBadge(pet)) fillHolder(_base.child("skill/hero"), badge);
}

/// The tip is on the icon, so that it goes with it.
void PackCard::showEmblem(std::string_view holder, const engine::NodePtr& icon,
                          std::string label) const {
    fillHolder(_base.child(holder), icon);
    tipshelper::addTips(*icon, {.title = std::move(label)});
}

}  // namespace pack
