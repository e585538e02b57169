// Draws a pet from its race id. The nodes have no size: put their origin where the picture belongs.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx/Sprite.h"
#include "foundation/resource/ResLoader.h"

namespace pet {

enum class PetIconLoaderType {
    /// The whole picture. The pet fills about x -55 to 55 and y 4 to 128 around the origin.
    BATTLE = 1,
    /// Cut to a rounded square of 100 points that is centred on the origin.
    NORMAL = 2,
};

/// Its looks act on the picture alone.
class PetIcon : public engine::Node {
public:
    void setSpriteGray();
    void revertSprite();
    void setSpriteRed(float percent);
    void setSpriteBrightness(float brightness);
};

struct PetIconLoader {
    static std::shared_ptr<PetIcon> getIconByType(int raceId, PetIconLoaderType type);
    /// Cut to a circle of 100 points that is centred on the origin.
    static std::shared_ptr<PetIcon> getCircleIcon(int raceId);

    /// Adds the normal picture at the centre of a place holder.
    static PetIcon& addNormalIcon(engine::Node& holder, int raceId);
};

struct PictureFile {
    std::string icon;
    ResLoader::Kind type = ResLoader::PNG;
};

struct PetDisplayViewFactory {
    static PictureFile getDisplayView(int /*raceId*/) { return {"pet/display/pet_1.png"}; }
};

struct PetIconFactory {
    static PictureFile getIcon(int raceId);
};

}  // namespace pet
