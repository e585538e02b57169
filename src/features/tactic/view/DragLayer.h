// Dims the screen during a drag, and borrows the nodes that are to stay bright.
#pragma once

#include <vector>

#include "foundation/dialog/Panel.h"

namespace tactic {

class DragLayer : public Panel {
public:
    /// Shows the node in its place, in front of those lifted before.
    void lift(engine::Node& node);
    /// Puts every node back as it was, and closes the layer.
    void putBack();

private:
    struct Loan {
        engine::NodePtr node;
        engine::NodePtr parent;
        engine::Vec2 position;
        bool visible;
    };

    std::vector<Loan> _loans;
};

}  // namespace tactic
