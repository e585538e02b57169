/*
 * Turns the small numbers that stand for race types, jobs, properties and aptitude grades into
 * label text, icon sprites and textures. Each kind is one constant Vocabulary, a label table
 * paired with an icon path prefix, and the service methods forward to it. Numbers start at 1 while
 * the tables start at 0, a shift that Vocabulary takes care of. Race types are also ranked by
 * range, which picks the main one of a list and yields the god and common lists.
 */
#include "features/pet/vocabularies.h"

#include <algorithm>
#include <numeric>
#include <span>

#include <fmt/format.h>

#include "engine/layout/Layout.h"

namespace pet {

namespace {

// A label's place gives its number, so 普 is 2 and 神草 is 22. The range constants below rest on
// these places; an insertion in the middle would put labels, ranges and icon names out of step.
constexpr std::string_view RACE_TYPE_LABELS[] = {
    "全部", "普", "草",   "水",   "火",   "风",   "电",   "土",   "暗",
    "龙",   "冰", "光",   "飞行", "机械", "武",   "美食", "超能", "幻化",
    "恶魔", "萌", "战神", "神草", "神水", "神火", "神暗", "神光"};
// The two entries before 世界BOSS hold places 11 and 12, which keeps it at 13, the id that
// getAllJobId lists right after 10.
constexpr std::string_view JOB_LABELS[] = {
    "利爪",     "魔法",       "射击",       "治疗", "平衡", "肉盾",    "英雄物理",
    "英雄魔法", "召唤师物理", "召唤师魔法", "",     "",     "世界BOSS"};
constexpr std::string_view PROPERTY_LABELS[] = {"生命", "物攻", "物防", "魔攻",
                                                "魔防", "超攻", "超防", "速度"};
constexpr std::string_view GIFT_LABELS[] = {"一无是处", "十分常见", "百里挑一",
                                            "千载难逢", "万众瞩目", "王者无敌"};

/// Numbered from 1.
struct Vocabulary {
    std::span<const std::string_view> labels;
    std::string_view framePrefix;

    bool has(int number) const { return number >= 1 && number <= std::ssize(labels); }
    // The range check has to come before the lookup, since a span does not check its index.
    std::string label(int number) const {
        return std::string(has(number) ? labels[number - 1] : "");
    }

    // Job 3, for instance, gives pet/job/job3.png.
    SpritePtr icon(int number) const {
        if (!has(number)) return engine::create<engine::Sprite>();
        return engine::create<engine::Sprite>(fmt::format("{}{}.png", framePrefix, number));
    }
};

constexpr Vocabulary RACE_TYPES{RACE_TYPE_LABELS, "pet/racetype/racetype"};
constexpr Vocabulary JOBS{JOB_LABELS, "pet/job/job"};
constexpr Vocabulary PROPERTIES{PROPERTY_LABELS, "pet/property/learn/learn"};
constexpr Vocabulary GIFTS{GIFT_LABELS, "pet/property/genius/genius"};

constexpr int FIRST_COMMON_TYPE = 2;
constexpr int FIRST_GOD_TYPE = 22;
// One past the last number: 26 labels give 27, an exclusive bound.
constexpr int END_OF_TYPES = std::size(RACE_TYPE_LABELS) + 1;

// Ranks 22 to 26 above 2 to 21. Number 1 and whatever lies outside the table weigh nothing.
int weightOf(int index) {
    if (index < FIRST_COMMON_TYPE || index >= END_OF_TYPES) return 0;
    return index < FIRST_GOD_TYPE ? 1 : 2;
}

// The range is half-open: numbers(22, 27) gives 22 to 26. `end` must not be below `first`, or the
// negative difference turns into a huge vector size.
std::vector<int> numbers(int first, int end) {
    std::vector<int> list(end - first);
    std::iota(list.begin(), list.end(), first);
    return list;
}

}  // namespace

std::string RaceTypeService::getAttDescById(int index) {
    return RACE_TYPES.label(index);
}

SpritePtr RaceTypeService::getIconSprite(int index) {
    return RACE_TYPES.icon(index);
}

// Only a strictly higher weight replaces the choice, so the earliest of equals stays: {5, 23, 24}
// picks 5, then 23, and 24 cannot displace it. A weightless entry such as 1 is still returned when
// nothing outranks it.
std::optional<int> RaceTypeService::getMainRaceTypeId(const std::vector<int>& indexes) {
    std::optional<int> main;
    for (const int index : indexes) {
        if (index != -1 && (!main || weightOf(index) > weightOf(*main))) main = index;
    }
    return main;
}

SpritePtr RaceTypeService::getMainIconSprite(const std::vector<int>& indexes) {
    // With no main type, -1 falls outside the table and leads to the empty sprite.
    return getIconSprite(getMainRaceTypeId(indexes).value_or(-1));
}

std::vector<int> RaceTypeService::getGodRaceType() {
    return numbers(FIRST_GOD_TYPE, END_OF_TYPES);
}

std::vector<int> RaceTypeService::getCommonRaceType() {
    return numbers(FIRST_COMMON_TYPE, FIRST_GOD_TYPE);
}

std::string JobService::getJobDescById(int job) {
    return JOBS.label(job);
}

SpritePtr JobService::getIconSprite(int job) {
    return JOBS.icon(job);
}

std::string PetBattlePropertyService::getPropertyDescByPropertyId(int propertyId) {
    return PROPERTIES.label(propertyId);
}

// Looks for an exact match in id order, so 超攻 gives 6.
std::optional<int> PetBattlePropertyService::getPropertyId(std::string_view label) {
    for (const int id : keys) {
        if (PROPERTIES.label(id) == label) return id;
    }
    return std::nullopt;
}

SpritePtr PetBattlePropertyService::getLearnIconSprite(int propertyId) {
    return PROPERTIES.icon(propertyId);
}

engine::TexturePtr PetBattlePropertyService::getLearnTexture(int propertyId) {
    return getLearnIconSprite(propertyId)->getTexture();
}

std::string PetBattlePropertyService::getGiftDescByGift(int grade) {
    return GIFTS.label(grade);
}

SpritePtr PetBattlePropertyService::getGeniusIconSprite(int grade) {
    return GIFTS.icon(grade);
}

engine::TexturePtr PetBattlePropertyService::getGeniusTexture(int grade) {
    return getGeniusIconSprite(grade)->getTexture();
}

engine::NodePtr PetBattlePropertyService::getGeniusStar(int count) {
    const auto stars = engine::Layout::require("pet/property/genius/star.csb");
    for (int number = 1; number <= count; ++number) {
        engine::Node* star = stars->getChildByName(fmt::format("star{}", number));
        // A count beyond the layout's stars ends here: with eight of them, 10 lights star1 to
        // star8 and stops at star9.
        if (!star) break;
        star->setOpacity(255);
    }
    return stars;
}

}  // namespace pet
