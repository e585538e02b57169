#include "features/pet/view/PetIconLoader.h"

#include <fmt/format.h>

#include "engine/gfx/SpriteFrameCache.h"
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

Sprite& addPicture(PetIcon& icon, const PositionDefine& define) {
    auto& picture = icon.add<Sprite>(define.getImagePath());
    picture.setName(PICTURE);
    return picture;
}

/// Lays the mask on the origin of the picture's parent.
void cut(Sprite& picture, std::string_view mask, float alphaThreshold) {
    picture.setMask(engine::SpriteFrameCache::getInstance().getImage(mask),
                    picture.getTransform().unapply(Vec2{0, 0}), alphaThreshold);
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
    Sprite& picture = addPicture(*icon, define);
    picture.setAnchorPoint(TOP_LEFT);
    if (type == PetIconLoaderType::BATTLE) {
        picture.setPosition({define.x, -define.y});
        return icon;
    }
    picture.setPosition({define.x - define.iconX, define.iconY - define.y});
    cut(picture, "pet/peticon/pet_normal.png", 0.05f);
    icon->setScale(NORMAL_SCALE);
    icon->add<Sprite>("uihelper/gaoguang.png").setPosition(HIGHLIGHT_POSITION);
    return icon;
}

std::shared_ptr<PetIcon> PetIconLoader::getCircleIcon(int raceId) {
    auto icon = engine::create<PetIcon>();
    const PositionDefine& define = PetIconPositionConfig::getDefine(raceId);
    Sprite& picture = addPicture(*icon, define);
    picture.setPosition({-define.iconX - CIRCLE_CORRECTION.x, define.iconY + CIRCLE_CORRECTION.y});
    cut(picture, "res/pet/peticon/pet_circle.png", 0.1f);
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
