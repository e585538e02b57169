// The labels and icons of race types, jobs, properties and aptitude grades. A number out of range
// gives the empty label and an empty sprite. A sheet loads with the first icon taken from it.
// The three services keep no state, so every member is static; `getInstance` gives nothing more.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/gfx/Sprite.h"

namespace pet {

using SpritePtr = std::shared_ptr<engine::Sprite>;

/// Takes label indexes, 1 to 26: the battle's race-type ids plus 1. Icons are 56 points square.
struct RaceTypeService : engine::Singleton<RaceTypeService> {
    struct Groups {
        std::vector<int> god;
        std::vector<int> common;
    };

    static std::string getAttDescById(int index);
    static SpritePtr getIconSprite(int index);
    /// The first god type, or else the first common one. Entries of -1 are skipped.
    static std::optional<int> getMainRaceTypeId(const std::vector<int>& indexes);
    static SpritePtr getMainIconSprite(const std::vector<int>& indexes);

    static std::vector<int> getGodRaceType();
    static std::vector<int> getCommonRaceType();
    static Groups getAllRaceType() { return {getGodRaceType(), getCommonRaceType()}; }
};

/// Takes job ids, 1 to 13. Icons are 56 points square.
struct JobService : engine::Singleton<JobService> {
    static std::string getJobDescById(int job);
    static SpritePtr getIconSprite(int job);

    static std::vector<int> getAllJobId() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}; }
    /// The jobs of each filter button.
    static std::vector<std::vector<int>> getAllCanShowJobId() {
        return {{1}, {2}, {3}, {4}, {5}, {6}, {7, 8}, {9, 10}};
    }
};

/// Takes property ids, 1 to 8, and aptitude grades, 1 to 6. Icons are 56 points square.
struct PetBattlePropertyService : engine::Singleton<PetBattlePropertyService> {
    static constexpr std::array keys{1, 2, 3, 4, 5, 6, 7, 8};

    static std::string getPropertyDescByPropertyId(int propertyId);
    static std::optional<int> getPropertyId(std::string_view label);
    static SpritePtr getLearnIconSprite(int propertyId);
    static engine::TexturePtr getLearnTexture(int propertyId);

    static std::string getGiftDescByGift(int grade);
    static SpritePtr getGeniusIconSprite(int grade);
    static engine::TexturePtr getGeniusTexture(int grade);
    /// A row of eight stars, 176 x 24 from its bottom left corner, with the first `count` lit.
    static engine::NodePtr getGeniusStar(int count);
};

}  // namespace pet
