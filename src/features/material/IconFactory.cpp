#include "features/material/IconFactory.h"

#include <fmt/format.h>

#include "engine/Files.h"

namespace material {

Icon IconFactory::getIcon(int id) const {
    return {kind, fmt::format(fmt::runtime(pattern), id).append(ResLoader::getSuffix(kind))};
}

engine::NodePtr IconFactory::getIconSprite(int id) const {
    // The server may know ids that this version has no picture of, which is no error.
    const std::string path = getIcon(id).icon;
    const bool exists = engine::Files::getInstance().resolve(path).has_value();
    const engine::NodePtr icon = exists ? ResLoader::loadRes(kind, path) : nullptr;
    return icon ? icon : createDefaultIcon();
}

engine::NodePtr createDefaultIcon() {
    return engine::create<engine::Sprite>("res/material/default.png");
}

}  // namespace material
