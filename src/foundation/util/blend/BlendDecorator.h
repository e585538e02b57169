// Makes the glowing parts of a layout additive, found by the name of the node that holds them.
#pragma once

#include "engine/scene/Node.h"

namespace BlendDecorator {

/// Affects the sprites under each descendant named "zengjia", but not that node itself.
void setBlendMode(engine::Node& root);

}  // namespace BlendDecorator
