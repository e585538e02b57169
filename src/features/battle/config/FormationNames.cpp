/*
 * Looks up display names by number: formations in a fixed list, hero skills in the skill
 * configuration.
 */
#include "features/battle/config/FormationNames.h"

#include <array>

#include "features/battle/config/BattleConfig.h"

namespace battle {

std::optional<std::string> getFormationNameById(int id) {
    constexpr std::array NAMES{"格挡阵", "物攻阵", "物防阵", "超攻阵", "暴击阵",
                               "闪避阵", "命中阵", "魔攻阵", "超级阵"};
    // Numbering starts at 1: id 9 reads NAMES[8], while 0 and 10 give none.
    if (id < 1 || id > std::ssize(NAMES)) return std::nullopt;
    return NAMES[id - 1];
}

std::string getHeroSkillNameById(int id) {
    return BattleConfig::getSkillDefineById(id).name;
}

std::string getHeroSkillDescriptionById(int id) {
    return BattleConfig::getSkillDefineById(id).desc;
}

}  // namespace battle
