/*
 * Generates the guard stone catalogue from two small tables instead of a data file. `build`
 * crosses each quality with each ordered pair of different properties, and `makeStone` gives the
 * stone its name, text and two changes. A stone keeps its quality level, by which its colour and
 * frame are looked up on request.
 */
#include "features/material/GuardStone.h"

#include <array>

#include <fmt/format.h>

#include "features/pet/vocabularies.h"

namespace material {
namespace {

struct Quality {
    std::string_view word;
    engine::Color color;
    std::string_view frame;
    int raisedMaximum;
};

constexpr std::array<Quality, 3> QUALITIES{{
    {"绿色", {0, 128, 0}, "material/guard/green.png", 300},
    {"蓝色", {0, 191, 255}, "material/guard/blue.png", 500},
    {"紫色", {128, 0, 128}, "material/guard/purple.png", 800},
}};

struct Property {
    int id;
    std::string_view whenRaised;
    std::string_view whenLowered;
};

/// Their order gives the stones their ids.
constexpr std::array<Property, 7> PROPERTIES{{
    {2, "战魂", "伤战"},
    {3, "战甲", "伤甲"},
    {4, "魔灵", "伤魔"},
    {5, "魔阵", "伤阵"},
    {6, "圣魄", "伤圣"},
    {7, "圣印", "伤印"},
    {1, "天命", "伤命"},
}};

// The loss does not depend on the quality, only the gain does: at pet level 10 a blue stone adds
// 50 and takes 30.
constexpr int LOWERED_MAXIMUM = 300;

// Levels count from 1. One outside 1 to 3 makes `at` throw std::out_of_range.
const Quality& qualityAt(int level) {
    return QUALITIES.at(level - 1);
}

std::string labelOf(int property) {
    return pet::PetBattlePropertyService::getPropertyDescByPropertyId(property);
}

MaterialPtr makeStone(int id, int level, const Property& raised, const Property& lowered) {
    const Quality& quality = qualityAt(level);
    Material::Fields fields{
        .id = id,
        .materialType = MaterialType::GUARD_STONE,
        .name = fmt::format("{}·{}", raised.whenRaised, lowered.whenLowered),
        .maxQuantity = 999,
        .dailyLimit = 99,
        .description = fmt::format("{}品质，精灵100级时增加{}点{}，减少{}点{}。", quality.word,
                                   quality.raisedMaximum, labelOf(raised.id), LOWERED_MAXIMUM,
                                   labelOf(lowered.id))};
    return std::make_shared<GuardStone>(std::move(fields), level,
                                        GuardStone::Change{raised.id, quality.raisedMaximum},
                                        GuardStone::Change{lowered.id, LOWERED_MAXIMUM});
}

}  // namespace

engine::Color GuardStone::getColor() const {
    return qualityAt(_qualityLevel).color;
}

std::string_view GuardStone::getIconFrame() const {
    return qualityAt(_qualityLevel).frame;
}

std::string GuardStone::getAddPropertyName() const {
    return labelOf(_add.property);
}

std::string GuardStone::getReducePropertyName() const {
    return labelOf(_reduce.property);
}

Catalogue GuardStoneConfig::build() {
    Catalogue stones;
    for (int level = 1; level <= std::ssize(QUALITIES); ++level) {
        for (const Property& raised : PROPERTIES) {
            for (const Property& lowered : PROPERTIES) {
                if (raised.id == lowered.id) continue;
                // Numbering follows the loops, with 7 times 6 stones to a level: green has 1 to
                // 42, blue 43 to 84 and purple 85 to 126. Reordering a table or the loops would
                // give existing ids to other stones.
                const int id = stones.size() + 1;
                stones.push(id, makeStone(id, level, raised, lowered));
            }
        }
    }
    return stones;
}

}  // namespace material
