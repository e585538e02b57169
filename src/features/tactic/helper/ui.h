// Node geometry for dragging.
#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/uihelper.h"

namespace tactic::helper::ui {

/// The node stays where it is on the screen, and keeps its actions and its touch.
inline void changeNodeParent(engine::Node& node, engine::Node& parent) {
    const engine::Vec2 world = uihelper::getNodeWorldPosition(node);
    parent.addChild(node.shared_from_this());
    uihelper::setNodePositionAccordingToWorld(node, world);
}

/// Whether the node's position lies in the area. Its edges do not count.
inline bool isNodeInNode(const engine::Node& area, const engine::Node& node) {
    const engine::Vec2 point = area.convertToNodeSpace(uihelper::getNodeWorldPosition(node));
    const engine::Size size = area.getContentSize();
    return point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
}

}  // namespace tactic::helper::ui
