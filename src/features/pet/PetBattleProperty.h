// One set of the eight battle properties, as the server sends it: "900#310#280#150#140#90#85#120".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pet {

enum PropertyId {
    MAX_HP = 1,
    PHYSICAL_ATTACK,
    PHYSICAL_DEFENCE,
    MAGIC_ATTACK,
    MAGIC_DEFENCE,
    ULTIMATE_ATTACK,
    ULTIMATE_DEFENCE,
    SPEED,
};

/// A value that is missing, or is not a number, reads 0.
class PetBattleProperty {
public:
    /// The most learned points of one pet, in all and in one property.
    static constexpr int learnMax = 510;
    static constexpr int everLearnMax = 255;
    static constexpr int geniusMax = 8;

    explicit PetBattleProperty(std::string_view text = {});

    int getPropertyByPropertyId(int id) const;
    std::int64_t getTotal() const;

    int getMaxHp() const { return getPropertyByPropertyId(MAX_HP); }
    int getPhysicalAttack() const { return getPropertyByPropertyId(PHYSICAL_ATTACK); }
    int getPhysicalDefence() const { return getPropertyByPropertyId(PHYSICAL_DEFENCE); }
    int getMagicAttack() const { return getPropertyByPropertyId(MAGIC_ATTACK); }
    int getMagicDefence() const { return getPropertyByPropertyId(MAGIC_DEFENCE); }
    int getUltimateAttack() const { return getPropertyByPropertyId(ULTIMATE_ATTACK); }
    int getUltimateDefence() const { return getPropertyByPropertyId(ULTIMATE_DEFENCE); }
    int getSpeed() const { return getPropertyByPropertyId(SPEED); }

private:
    std::array<int, SPEED> _propertys{};
};

}  // namespace pet
