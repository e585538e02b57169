// Walks a tree of nodes.
#pragma once

#include "engine/scene/Node.h"

namespace util {

/// Visits each T below the root, a child's subtree before the child. The tree must not change.
template <class T = engine::Node, class Visit>
void forEachDescendant(engine::Node& root, const Visit& visit) {
    for (const engine::NodePtr& child : root.getChildren()) {
        forEachDescendant<T>(*child, visit);
        if (auto* match = dynamic_cast<T*>(child.get())) visit(*match);
    }
}

}  // namespace util
