// Makes the node that an element of a layout file stands for. For the loader only.
#pragma once

#include "engine/layout/Element.h"
#include "engine/scene/Node.h"

namespace engine {

/// With the attributes of its own kind, but neither the common ones nor its children. Throws for
/// an unknown kind.
NodePtr makeNode(const Element& element);

/// Puts the child where a node of the parent's kind keeps its content.
void addContent(Node& parent, const NodePtr& child);

}  // namespace engine
