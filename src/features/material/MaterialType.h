// The types of material, by the ids that the server uses. The server may name others, so a type is
// a plain number.
#pragma once

namespace material {

struct MaterialType {
    static constexpr int CLOTHES = 1;
    static constexpr int FURNITURE = 2;
    static constexpr int BATTLE_CLOTHES = 3;
    static constexpr int ITEM = 4;
    static constexpr int SHOOT_CARD = 5;
    static constexpr int MATERIAL_COUNT = 6;
    static constexpr int PERIOD = 7;
    static constexpr int MONEY = 8;
    static constexpr int PET_EGG = 9;
    static constexpr int PLANT_SEED = 10;
    static constexpr int PLANT_ITEM = 11;
    static constexpr int PLANT = 12;
    static constexpr int FISH = 13;
    static constexpr int HOUSE_FISH = 14;
    static constexpr int RIDE_CARD = 15;
    static constexpr int FISH_ITEM = 16;
    static constexpr int DISCOUNT_CARD = 17;
    static constexpr int MASTER_ITEM = 18;
    static constexpr int FLOWER = 19;
    static constexpr int BUDDOMAIN_ITEM = 20;
    static constexpr int GUARD_STONE = 21;
    static constexpr int FOSSIL = 22;
    static constexpr int ANTIQUE = 23;
    static constexpr int TYPE_PET = 24;
    static constexpr int TYPE_PACK = 109;
    static constexpr int TYPE_STARGOD = 113;
    static constexpr int TYPE_FAMILY = 114;
    static constexpr int RANDOM_GUARD_STONE = 120;
    static constexpr int GOLDEN_FIGHT_TEAM_SCORE = 121;
    static constexpr int HERO_FAIRY = 124;
    static constexpr int MOOD_CARD = 127;
    static constexpr int NICKNAMECARD = 128;
    static constexpr int NOBLE_SCORE = 129;
    static constexpr int FISH_COMBINATION = 200;
};

/// Among granted goods a pet has this type, not `TYPE_PET`, and its race as the id.
constexpr int GRANTED_PET = 100;

}  // namespace material
