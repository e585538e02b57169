/*
 * Builds the skill badges from layouts, filling in a name and, for a summoned pet, its icon. The
 * skill methods look up the definition by id and hand its name to `makeBadge`, which loads the
 * layout that suits the kind of skill. The service keeps no badge, so each call builds a new one.
 */
#include "features/battle/SkillService.h"

#include <algorithm>
#include <array>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/record/RecordTypes.h"
#include "features/pet/Pet.h"
#include "features/pet/view/PetIconLoader.h"

namespace battle {
namespace {

/// The races that can summon, ascending.
constexpr std::array SummonConfig{1393, 1394, 1395,  1417,  1418,  1419,  1465,  1478,
                                  1479, 1531, 1532,  1533,  1565,  1566,  1567,  1572,
                                  1573, 1634, 1635,  1692,  1693,  1712,  1715,  1716,
                                  1722, 1723, 71465, 71478, 71532, 71572, 101573};

constexpr engine::Size NAME_AREA{100, 60};
constexpr float SUMMONED_SCALE = 0.8F;

// Each layout passed here needs a label at the path "skill/name".
engine::NodePtr makeBadge(std::string_view layout, std::string name) {
    const auto badge = engine::Layout::require(layout);
    auto& label = badge->child<engine::Label>("skill/name");
    label.setDimensions(NAME_AREA);
    label.setString(std::move(name));
    return badge;
}

std::string nameOf(int skillId) {
    return BattleConfig::getSkillDefineById(skillId).name;
}

}  // namespace

engine::NodePtr SkillService::getBaseSkillSprite(int skillId) const {
    const SkillDefine skill = BattleConfig::getSkillDefineById(skillId);
    // The second type decides between the two layouts, and other values fall through to null.
    if (skill.type2 == SkillTypes::PHYSICS) return makeBadge("skill/wugong.csb", skill.name);
    if (skill.type2 == SkillTypes::MAGIC) return makeBadge("skill/mogong.csb", skill.name);
    return nullptr;
}

engine::NodePtr SkillService::getUtimateSkillSprite(int skillId) const {
    return makeBadge("skill/chaosha.csb", nameOf(skillId));
}

engine::NodePtr SkillService::getHeroSkillSprite(std::optional<int> skillId) const {
    // An absent id does not equal 0, so it passes this test and is looked up as `NO_ID`.
    if (skillId == 0) return nullptr;
    return makeBadge("skill/hero.csb", nameOf(skillId.value_or(NO_ID)));
}

engine::NodePtr SkillService::getSummonSprite(const pet::Pet* summoned) const {
    auto badge = makeBadge("res/skill/summoned.csb", summoned ? summoned->getName() : "无");
    // Without a pet the badge is still built, but its icon place stays empty.
    if (summoned) {
        badge->child("skill/icon")
            .addChild(pet::PetIconLoader::getCircleIcon(summoned->getRaceId()))
            .setScale(SUMMONED_SCALE);
    }
    return badge;
}

bool SkillService::isSummoner(int raceId) const {
    // A binary search relies on the ascending order of the table, so a race added out of order
    // could be missed.
    return std::ranges::binary_search(SummonConfig, raceId);
}

// The constructor calls this, so the sprite frames are requested before the first badge is built.
void SkillService::loadImg() const {
    engine::SpriteFrameCache::getInstance().addSpriteFrames("skill/skill.plist");
}

}  // namespace battle
