// Pages that show the materials without the game: `gallery icons GOODS`, `gallery gain GOODS`.

#include "engine/gfx/Sprite.h"
#include "features/material/MaterialFactory.h"
#include "features/material/view/CommonGainContainer.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Verbs.h"

namespace drive {

using namespace material;

namespace {

std::vector<MaterialCommonData> readGoods(Words& words) {
    return MaterialCommonData::parseStrToArray(words.word()).value();
}

/// Here a good's number counts the ids to show, from its own on.
void showIcons(engine::Scene& scene, const std::vector<MaterialCommonData>& runs) {
    constexpr int COLUMNS = 13;
    constexpr float PITCH = 98;
    constexpr engine::Vec2 FIRST{52, 654};

    int place = 0;
    for (const MaterialCommonData& run : runs) {
        for (int i = 0; i < run.getNum(); ++i, ++place) {
            const engine::Vec2 cell{place % COLUMNS, -(place / COLUMNS)};
            auto& tile = scene.add<engine::Sprite>("theme/slot_empty.png");
            tile.setPosition(FIRST + cell * PITCH);
            tile.setScale(PITCH / tile.getContentSize().width);
            tile.addChild(MaterialFactory::getIconSprite(run.getType(), run.getId() + i))
                .setPosition(tile.getContentSize().center());
        }
    }
}

}  // namespace

void addMaterialVerbs(Verbs& verbs) {
    verbs.action("gallery icons", [](Stage& stage, Words& words) {
        showIcons(openGallery(stage), readGoods(words));
    });
    verbs.action("gallery gain", [](Stage& stage, Words& words) {
        openGallery(stage);
        engine::create<CommonGainContainer>(readGoods(words), nullptr)->toShow();
    });
}

}  // namespace drive
