/*
 * Turns a kind and a path into a sprite or a layout; loadRes picks the loader, and a failed load
 * gives null.
 */
#include "foundation/resource/ResLoader.h"

#include "engine/gfx/SpriteFrameCache.h"

engine::NodePtr ResLoader::loadRes(Kind kind, std::string_view path) {
    switch (kind) {
        case PNG: return loadPNG(path);
        case CSB_Picture: return loadCSBPicture(path);
        case CSB_Animation: return loadCSBAnimation(path);
    }
    // Reached with a number such as 7, which the enum can hold because its underlying type is int,
    // though no case names it.
    return nullptr;
}

std::shared_ptr<engine::Sprite> ResLoader::loadPNG(std::string_view path) {
    auto picture = engine::SpriteFrameCache::getInstance().getImage(path);
    return picture ? engine::create<engine::Sprite>(std::move(picture)) : nullptr;
}

engine::LayoutPtr ResLoader::loadCSBPicture(std::string_view path) {
    return engine::Layout::load(path);
}

engine::LayoutPtr ResLoader::loadCSBAnimation(std::string_view path) {
    auto layout = engine::Layout::load(path);
    if (layout) layout->getTimeline().play(true);
    return layout;
}
