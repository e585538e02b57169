// The icons of the kinds that have one file for each id. Every icon of a material is centred on its
// node's position and is 88 points across, except that of clothes, which is 220.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "foundation/resource/ResLoader.h"

namespace material {

struct Icon {
    ResLoader::Kind type;
    std::string icon;
};

struct IconFactory {
    Icon getIcon(int id) const;
    /// The default picture when there is no such icon.
    engine::NodePtr getIconSprite(int id) const;

    /// The path before its suffix, with "{0}" for the id.
    std::string_view pattern;
    ResLoader::Kind kind = ResLoader::PNG;
};

constexpr IconFactory ItemIconFactory{"material/item/item_{0}"};
constexpr IconFactory ClothesIconFactory{"material/clothes/clothes_{0}"};
constexpr IconFactory MoneyIconFactory{"material/money/money_{0}"};
constexpr IconFactory StarGodIconFactory{"material/stargod/stargod{0}/stargod{0}",
                                         ResLoader::CSB_Animation};

engine::NodePtr createDefaultIcon();

}  // namespace material
