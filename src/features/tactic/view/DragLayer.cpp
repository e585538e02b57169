/*
 * Each lifted node is recorded with its parent, position and visibility before it moves, because
 * the move changes its parent.
 */
#include "features/tactic/view/DragLayer.h"

#include "features/tactic/helper/ui.h"

namespace tactic {

void DragLayer::lift(engine::Node& node) {
    _loans.push_back({node.shared_from_this(), node.getParent()->shared_from_this(),
                      node.getPosition(), node.isVisible()});
    helper::ui::changeNodeParent(node, *this);
    node.setVisible(true);
}

void DragLayer::putBack() {
    // The list is emptied before the loop, so a second call has nothing to put back.
    for (const Loan& loan : std::exchange(_loans, {})) {
        loan.parent->addChild(loan.node);
        loan.node->setPosition(loan.position);
        loan.node->setVisible(loan.visible);
    }
    close();
}

}  // namespace tactic
