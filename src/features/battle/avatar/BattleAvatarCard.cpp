/*
 * Builds one pet's card out of sprites and switches it between its coloured and its grey look. The
 * framing parts are added once, without images, and are found again by name whenever the look
 * changes. The pet's own picture is told to turn grey or back, while the frames and the badge are
 * given other images.
 */
#include "features/battle/avatar/BattleAvatarCard.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/util/BattleUtil.h"
#include "features/pet/PetService.h"

namespace battle {

using engine::Sprite;
using engine::Vec2;

namespace {

// Top left corners.
constexpr Vec2 BACK_CORNER{-63.75, 136.3};
constexpr Vec2 FRONT_CORNER{26.6, 36.95};
/// For the jobs from 1 on; the later ones have no badge.
constexpr auto JOB_CORNERS = std::to_array<Vec2>({{34.9, 29.35},
                                                  {33.4, 29.5},
                                                  {33.75, 28.25},
                                                  {32.6, 27.85},
                                                  {33.4, 27.9},
                                                  {34, 27.15},
                                                  {31.1, 27.2},
                                                  {31.1, 27.2},
                                                  {33.45, 29.25},
                                                  {33.45, 29.25}});

// The name is the key by which `drawFrames` finds the part again and gives it its image.
void addPart(engine::Node& card, std::string name, Vec2 corner) {
    auto& part = card.add<Sprite>();
    part.setName(std::move(name));
    part.setAnchorPoint({0, 1});
    part.setPosition(corner);
}

// For a dominant type N that is among GOD_RACE_TYPES the result is "_N", which makes
// "avatar_back_N.png"; otherwise it is empty and leaves "avatar_back.png".
std::string frameSuffix(const pet::PetDictionary& kind) {
    const int dominant = BattleUtil::getOneRaceTypeByPriority(kind.getAttArr(), BattleConfig());
    return std::ranges::count(GOD_RACE_TYPES, dominant) > 0 ? fmt::format("_{}", dominant) : "";
}

}  // namespace

void BattleAvatarCard::init() {
    engine::SpriteFrameCache::getInstance().addSpriteFrames("battle/battlecard.plist");
    addPart(*this, "back", BACK_CORNER);
    _pet = &addChild(pet::PetIconLoader::getIconByType(_raceId, pet::PetIconLoaderType::BATTLE));
    addPart(*this, "front", FRONT_CORNER);

    const int job = pet::PetService::getInstance().getPetByRaceId(_raceId).getJob().value_or(0);
    // A pet without a job counts as 0 and gets no badge. The ten corners serve the jobs 1 to 10,
    // so job 3 reads index 2.
    if (job >= 1 && job <= std::ssize(JOB_CORNERS)) {
        addPart(*this, "job", JOB_CORNERS.at(static_cast<std::size_t>(job - 1)));
    }
    // Has to follow the adding of the parts, which it looks up by name.
    drawFrames(false);
}

void BattleAvatarCard::setSpriteGray() {
    _pet->setSpriteGray();
    drawFrames(true);
}

void BattleAvatarCard::revertSprite() {
    _pet->revertSprite();
    drawFrames(false);
}

void BattleAvatarCard::drawFrames(bool gray) {
    const pet::PetDictionary& kind = pet::PetService::getInstance().getPetByRaceId(_raceId);
    // The grey look uses the plain frames whatever the type; only the badge has a grey picture of
    // its own.
    const std::string suffix = gray ? "" : frameSuffix(kind);
    child<Sprite>("back").setImage(fmt::format("avatar_back{}.png", suffix));
    child<Sprite>("front").setImage(fmt::format("avatar_front{}.png", suffix));
    if (getChildByName("job")) {
        child<Sprite>("job").setImage(
            fmt::format("avatar_job_{}{}.png", kind.getJob().value_or(0), gray ? "_gray" : ""));
    }
}

}  // namespace battle
