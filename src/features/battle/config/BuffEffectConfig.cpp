/*
 * Sorts the parts of a buff's effect text into words and art, and finds the pictures and movies
 * that show them. Each part is tested for art keys, then for word keys, and dropped if it holds
 * neither. Words and signs get their picture numbers from their places in the tables, so those
 * entries must keep their order. Art takes two lookups, from the key to a name and from the name
 * to a movie.
 */
#include "features/battle/config/BuffEffectConfig.h"

#include <algorithm>
#include <array>
#include <span>

#include "foundation/util/lookup.h"
#include "foundation/util/string.h"

namespace battle::buff {
namespace {

using enum ArtClass;

// The full-width comma takes several bytes in UTF-8, so it has to be a string and not a single
// `char`.
constexpr std::string_view COMMA = "，";
// These two values suit Default movies; OnceLoop rows carry a frame number in the same field.
constexpr int LOOP = 1;
constexpr int ONCE = 0;
constexpr bool MIRRORED = true;

// Both in the order of their pictures. The keys are "超功" and "功", so "超攻↑" shows nothing.
constexpr auto wordsBuff = std::to_array<std::string_view>(
    {"物攻", "魔攻", "超功", "功", "命中", "暴击", "破击", "伤害", "物防", "魔防", "超防", "防",
     "闪避", "格挡", "防暴", "减伤", "受伤加深", "全属性"});
constexpr auto wordsSign = std::to_array<std::string_view>({"↑↑↑", "↑↑", "↑", "↓↓↓", "↓↓", "↓"});

// `name` must match a row of `artsBuffEff`, or the key would count as art and still find no movie.
struct ArtKey {
    std::string_view key;
    std::string_view name;
};

// Several keys may share one name: "胶水" and "麻痹" both lead to "晕眩" and so to movie 8. The order of
// these rows has no effect.
constexpr auto artsBuff = std::to_array<ArtKey>({
    {"烧伤", "燃烧"},         {"冻伤", "冻伤"},         {"中毒", "中毒"},
    {"束缚", "束缚"},         {"失明", "失明"},         {"物攻封印", "物攻封印"},
    {"超攻封印", "超攻封印"}, {"晕眩", "晕眩"},         {"封", "晕眩"},
    {"胶水", "晕眩"},         {"麻痹", "晕眩"},         {"麻醉", "晕眩"},
    {"睡眠", "睡眠"},         {"战魂", "战魂"},         {"不灭", "不灭"},
    {"不灭意志", "不灭意志"}, {"混乱", "混乱"},         {"迷惑", "混乱"},
    {"反弹", "反弹"},         {"驱散", "驱散"},         {"冰封", "冻结"},
    {"嘲讽", "嘲讽"},         {"锁链", "锁链"},         {"决斗", "决斗"},
    {"光明守护", "光明守护"}, {"恐惧", "恐惧"},         {"排斥", "排斥"},
    {"奇迹圣门", "奇迹圣门"}, {"奇迹之门", "奇迹圣门"}, {"免疫", "免疫伤害"},
    {"物免", "免疫物理伤害"}, {"魔免", "免疫魔攻伤害"}, {"近身免疫", "近身免疫"},
    {"远程免疫", "远程免疫"}, {"无法复活", "无法复活"}, {"近战封印", "近战封印"},
    {"战神灵剑", "战神灵剑"},
});

// Rows are found by name and carry their movie number themselves, so unlike the word tables this
// one may be reordered.
constexpr auto artsBuffEff = std::to_array<ArtMovie>({
    {"燃烧", Default, 1, LOOP},
    {"冻伤", Default, 2, LOOP},
    {"中毒", Default, 3, LOOP},
    {"束缚", OnceLoop, 4, 6},
    {"失明", Default, 5, ONCE},
    {"物攻封印", Default, 6, LOOP},
    {"超攻封印", Default, 7, LOOP},
    {"晕眩", OnceLoop, 8, 6},
    {"睡眠", OnceLoop, 9, 30},
    {"战魂", OnceLoop, 10, 4},
    {"不灭", OnceLoop, 11, 4},
    {"不灭意志", Default, 12, LOOP},
    {"混乱", Default, 13, LOOP},
    {"反弹", Default, 14, LOOP, MIRRORED},
    {"驱散", Default, 15, ONCE},
    {"冻结", OnceLoop, 16, 8},
    {"嘲讽", Default, 17, LOOP},
    {"锁链", Default, 18, LOOP},
    {"决斗", Default, 19, LOOP},
    {"光明守护", Default, 20, LOOP, MIRRORED},
    {"恐惧", OnceLoop, 21, 22},
    {"排斥", Default, 22, LOOP},
    {"奇迹圣门", Default, 23, LOOP},
    {"免疫伤害", OnceLoop, 24, 8},
    {"免疫物理伤害", OnceLoop, 25, 8},
    {"免疫魔攻伤害", OnceLoop, 26, 8},
    {"近身免疫", OnceLoop, 27, 8},
    {"远程免疫", OnceLoop, 28, 8},
    {"无法复活", Default, 29, LOOP, MIRRORED},
    {"近战封印", Default, 30, LOOP},
    {"战神灵剑", Default, 31, ONCE},
});

bool liesIn(std::string_view key, std::string_view text) {
    return text.find(key) != std::string_view::npos;
}

// Keys that do not lie in the part count as length 0. In "物防↑" both "物防" and "防" are found, and
// the longer one wins and gives picture 9.
std::optional<int> pictureOfLongestKey(std::span<const std::string_view> keys,
                                       std::string_view part) {
    const auto longest = std::ranges::max_element(
        keys, {}, [&](std::string_view key) { return liesIn(key, part) ? key.size() : 0; });
    // If no key lies in the part, all lengths are 0 and `max_element` returns the first key, so
    // the winner has to be checked once more.
    if (!liesIn(*longest, part)) return std::nullopt;
    return static_cast<int>(longest - keys.begin()) + 1;
}

/// Art comes first: "物攻封印" is art although "物攻" lies in it.
BuffTypes typeOfPart(std::string_view part) {
    if (std::ranges::any_of(artsBuff, [&](const ArtKey& art) { return liesIn(art.key, part); })) {
        return BuffTypes::ART;
    }
    return pictureOfLongestKey(wordsBuff, part) ? BuffTypes::WORD : BuffTypes::NO_EFFECT;
}

// Keeps the parts of one type in their order: for words, "物攻↑，烧伤，魔攻↓" becomes "物攻↑，魔攻↓". If no
// part fits, the result is empty and not a blank string, which is how callers tell that there is
// nothing to show.
std::optional<std::string> partsOfType(std::string_view effect, BuffTypes type) {
    std::optional<std::string> joined;
    for (const std::string& part : util::string::split(effect, COMMA)) {
        if (typeOfPart(part) != type) continue;
        joined = joined ? joined->append(COMMA) + part : part;
    }
    return joined;
}

}  // namespace

// Goes through the text once per type, so words and art that are mixed in the text come out as
// separate entries with the same buff id.
std::vector<BufferEffect> splitEffects(const BufferDefine& define) {
    std::vector<BufferEffect> entries;
    for (const BuffTypes type : {BuffTypes::WORD, BuffTypes::ART}) {
        if (auto text = partsOfType(define.effect, type)) {
            entries.push_back({define.id, std::move(*text), type});
        }
    }
    return entries;
}

std::optional<std::string> getArtBuffStr(const BufferDefine& define) {
    return partsOfType(define.effect, BuffTypes::ART);
}

// A part keeps its place in the result even when a picture is lacking: "减伤" without an arrow gives
// word 16 and no sign.
std::vector<WordPictures> findWordPictures(std::string_view wordText) {
    std::vector<WordPictures> pictures;
    for (const std::string& part : util::string::split(wordText, COMMA)) {
        pictures.push_back(
            {pictureOfLongestKey(wordsBuff, part), pictureOfLongestKey(wordsSign, part)});
    }
    return pictures;
}

// The whole text must equal a key here, whereas `typeOfPart` is content if a key lies in it.
// "重度烧伤" therefore counts as art but gives null, so callers must check the result.
const ArtMovie* findArtMovie(std::string_view artText) {
    const ArtKey* art = util::lookup::find(artsBuff, artText, &ArtKey::key);
    return art ? util::lookup::find(artsBuffEff, art->name, &ArtMovie::name) : nullptr;
}

}  // namespace battle::buff
