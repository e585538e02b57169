// Opening effects for dialogs.
#pragma once

#include "engine/scene/Node.h"

namespace dialog::action {

/// Pops the node open from a point.
inline engine::Action scale(engine::Node& node) {
    const engine::Vec2 full = node.getScale();
    node.setScale(0.001f);
    return engine::action::scaleTo(0.2s, full);
}

}  // namespace dialog::action
