#include "features/pet/view/PetIconLoader.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "features/pet/PetIconPositionConfig.h"
#include "foundation/util/shader.h"

namespace pet {

namespace {

using engine::Sprite;
using engine::Vec2;

constexpr auto PICTURE = "picture";
constexpr Vec2 TOP_LEFT{0, 1};
constexpr float NORMAL_SCALE = 0.99f;
constexpr Vec2 HIGHLIGHT_POSITION{0, 35};
/// From a picture's middle to its reference point, with y downward.
constexpr Vec2 CIRCLE_CORRECTION{4, 75};

/// Lays the mask on the origin of the picture's parent.
void cut(Sprite& picture, std::string_view mask, float alphaThreshold) {
    picture.setMask(engine::SpriteFrameCache::getInstance().getImage(mask),
                    picture.getTransform().unapply(Vec2{0, 0}), alphaThreshold);
}

struct Placing {
    /// The sprite's own when none.
    std::optional<Vec2> anchor;
    Vec2 position;
    /// None when empty. Held, since the picture may come after the caller has returned.
    std::string mask;
    float maskThreshold = 0;
};

/// A pet's picture. One that is not loaded yet is decoded off the main thread and shows a frame or
/// two later, since a list that scrolls may ask for new ones in every frame.
Sprite& addPicture(PetIcon& icon, const PositionDefine& define, const Placing& placing) {
    auto& picture = icon.add<Sprite>();
    picture.setName(PICTURE);
    if (placing.anchor) picture.setAnchorPoint(*placing.anchor);
    picture.setPosition(placing.position);
    // The mask's place follows from the picture's size.
    const auto show = [placing](Sprite& sprite, const engine::TexturePtr& texture) {
        sprite.setTexture(texture);
        if (!placing.mask.empty()) cut(sprite, placing.mask, placing.maskThreshold);
    };
    const std::string path = define.getImagePath();
    auto& textures = engine::TextureCache::getInstance();
    if (const auto texture = textures.getTextureForKey(path)) {
        show(picture, texture);
        return picture;
    }
    textures.addImageAsync(
        path, [shown = std::weak_ptr(std::static_pointer_cast<Sprite>(picture.shared_from_this())),
               show](const engine::TexturePtr& texture) {
            if (const auto sprite = shown.lock(); sprite && texture) show(*sprite, texture);
        });
    return picture;
}

}  // namespace

void PetIcon::setSpriteGray() {
    ShaderPrograme::setSpriteGray(child<Sprite>(PICTURE));
}

void PetIcon::revertSprite() {
    ShaderPrograme::revertSprite(child<Sprite>(PICTURE));
}

void PetIcon::setSpriteRed(float percent) {
    ShaderPrograme::setSpriteRed(child<Sprite>(PICTURE), percent);
}

void PetIcon::setSpriteBrightness(float brightness) {
    ShaderPrograme::setSpriteBrightness(child<Sprite>(PICTURE), brightness);
}

std::shared_ptr<PetIcon> PetIconLoader::getIconByType(int raceId, PetIconLoaderType type) {
    auto icon = engine::create<PetIcon>();
    if (type != PetIconLoaderType::BATTLE && type != PetIconLoaderType::NORMAL) return icon;

    const PositionDefine& define = PetIconPositionConfig::getDefine(raceId);
    if (type == PetIconLoaderType::BATTLE) {
        addPicture(*icon, define, {.anchor = TOP_LEFT, .position = {define.x, -define.y}});
        return icon;
    }
    addPicture(*icon, define,
               {.anchor = TOP_LEFT,
                .position = {define.x - define.iconX, define.iconY - define.y},
                .mask = "pet/peticon/pet_normal.png",
                .maskThreshold = 0.05f});
    icon->setScale(NORMAL_SCALE);
    icon->add<Sprite>("uihelper/gaoguang.png").setPosition(HIGHLIGHT_POSITION);
    return icon;
}

std::shared_ptr<PetIcon> PetIconLoader::getCircleIcon(int raceId) {
    auto icon = engine::create<PetIcon>();
    const PositionDefine& define = PetIconPositionConfig::getDefine(raceId);
    addPicture(
        *icon, define,
        {.position = {-define.iconX - CIRCLE_CORRECTION.x, define.iconY + CIRCLE_CORRECTION.y},
         .mask = "res/pet/peticon/pet_circle.png",
         .maskThreshold = 0.1f});
    return icon;
}

PetIcon& PetIconLoader::addNormalIcon(engine::Node& holder, int raceId) {
    PetIcon& icon = holder.addChild(getIconByType(raceId, PetIconLoaderType::NORMAL));
    const engine::Size size = holder.getContentSize();
    icon.setPosition({size.width / 2, size.height / 2});
    return icon;
}

PictureFile PetIconFactory::getIcon(int raceId) {
    const bool hasOwn = raceId == 2 || raceId == 1242 || raceId == 1440;
    return {fmt::format("pet/icon/pet_{}.png", hasOwn ? raceId : 1)};
}

}  // namespace pet
