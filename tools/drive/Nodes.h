// How a journey names nodes, and what it can read of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "tools/drive/Journey.h"

namespace drive {

/// Names a node by a text that it shows ("确定"), or by a path (pack/listview/2).
///
/// Each name of a path is looked for below the one before it, in the frontmost dialog first and
/// nearest the root first; a node that shows wins over one that does not. `name#2` is the second
/// of that name, and a number is that item of a list or that child, counting from 1.
class Selector {
public:
    explicit Selector(Words& words);

    engine::Node* find(engine::Node& scene) const;
    engine::Node& require(engine::Node& scene) const;

    bool isByText() const { return _byText; }
    const std::string& name() const { return _name; }

private:
    bool _byText;
    std::string _name;
};

/// Visible, not fully transparent and not scaled to nothing, like all its ancestors.
bool isShown(const engine::Node& node);

/// What a label or a text field shows.
std::optional<std::string> textOf(const engine::Node& node);

/// The texts that show at or below a node.
std::vector<std::string> shownTexts(const engine::Node& root);

/// The properties that `expect state` can test.
nxq::Value stateOf(const engine::Node& node);

/// One line for each node that has a name or a text.
std::string describeTree(const engine::Node& root);

}  // namespace drive
