/*
 * Tells which skills have a movie and in how many sheets, and builds the paths of its files. Ask
 * for the number first, since the path functions format any ID without checking it.
 */
#include "features/battle/cache/UniqueSkillMovieConfig.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace battle {
namespace {

// Both lists must stay in ascending order, because binary_search can miss an ID that is out of
// place.
constexpr std::array ONE_SHEET{
    201271, 201273, 201296, 201308, 201317, 201331, 201339, 201341, 201346, 201354, 201357,
    201369, 201386, 201387, 201404, 201416, 201432, 201440, 201441, 201445, 201448, 201456,
    201483, 201501, 201503, 201504, 201510, 201511, 201515, 201528, 201536, 201539, 201543,
    201549, 201559, 201573, 201583, 201597, 201603, 201635, 201640, 201642, 201653, 201664,
    201687, 201693, 201697, 201718, 201721, 201722, 201723, 201725, 201728, 201732};
constexpr std::array TWO_SHEETS{201351, 201621};

}  // namespace

int UniqueSkillMovieConfig::skillMoviePngNum(int skillId) {
    // 201351 is only in the second list and gives 2, while 201272 is in neither and gives -1.
    if (std::ranges::binary_search(ONE_SHEET, skillId)) return 1;
    return std::ranges::binary_search(TWO_SHEETS, skillId) ? 2 : -1;
}

std::string UniqueSkillMovieConfig::moviePath(int skillId) {
    return fmt::format("battle/skill/skill_{0}/skill_{0}.csb", skillId);
}

std::string UniqueSkillMovieConfig::sheetPath(int skillId, int sheet) {
    return fmt::format("battle/skill/skill_{0}/skill_{0}_{1}.png", skillId, sheet);
}

}  // namespace battle
