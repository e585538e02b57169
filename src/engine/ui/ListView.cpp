/*
 * Lines the children up along the scroll axis, offset by the distance scrolled. Changes to the
 * items, margin or gravity end in arrange, which places every child again, except that removing
 * all of them jumps to the start.
 */
#include "engine/ui/ListView.h"

namespace engine {
namespace {

float shareBefore(ListView::Gravity gravity) {
    if (gravity == ListView::Gravity::CENTER) return 0.5f;
    return gravity == ListView::Gravity::END ? 1 : 0;
}

}  // namespace

void ListView::pushBackItem(const NodePtr& item) {
    insertItem(item, getItemCount());
}

void ListView::insertItem(const NodePtr& item, std::size_t index) {
    // Among equal z-orders the latest child comes last, so those behind the item are added again.
    addChild(item, 0);
    // Inserting X at 1 into A B C first gives A B C X; adding B and then C again leaves A X B C.
    // The pointer is copied because adding reorders the list it is read from.
    for (std::size_t behind = index + 1; behind < getItemCount(); ++behind) {
        addChild(NodePtr(getChildren()[index]), 0);
    }
    arrange();
}

void ListView::removeItem(std::size_t index) {
    if (Node* item = getItem(index)) item->removeFromParent();
    arrange();
}

void ListView::removeAllItems() {
    removeAllChildren();
    jumpTo(0);
}

Node* ListView::getItem(std::size_t index) const {
    return index < getItemCount() ? getChildren()[index].get() : nullptr;
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    arrange();
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    arrange();
}

float ListView::getInnerLength() const {
    if (getChildren().empty()) return 0;
    // Each item adds a margin, one too many: three items of 20 with a margin of 5 take 70.
    float length = -_margin;
    for (const NodePtr& item : getChildren()) length += along(item->getContentSize()) + _margin;
    return length;
}

void ListView::arrange() {
    const Size view = getContentSize();
    const float share = shareBefore(_gravity);
    float distance = -getScrolled();
    for (const NodePtr& item : getChildren()) {
        const Size size = item->getContentSize();
        const Vec2 spare = view.extent() - size.extent();
        // Heights count upwards, so the distance from the top is subtracted: unscrolled, a first
        // item 30 high in a view of 100 has its corner at 70.
        const Vec2 corner = getAxis() == Axis::VERTICAL ? Vec2(spare.x * share, spare.y - distance)
                                                        : Vec2(distance, spare.y * (1 - share));
        item->setPosition(corner + item->getAnchorPoint() * size.extent());
        distance += along(size) + _margin;
    }
}

}  // namespace engine
