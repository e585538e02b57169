/*
 * Walks the whole tree below the root and, at each holder with the matching name, walks its
 * subtree again to make the sprites additive.
 */
#include "foundation/util/blend/BlendDecorator.h"

#include "engine/gfx/Sprite.h"
#include "foundation/util/descendants.h"

void BlendDecorator::setBlendMode(engine::Node& root) {
    util::forEachDescendant(root, [](engine::Node& holder) {
        if (holder.getName() != "zengjia") return;
        util::forEachDescendant<engine::Sprite>(holder, [](engine::Sprite& sprite) {
            sprite.setBlendMode(engine::BlendMode::ADDITIVE);
        });
    });
}
