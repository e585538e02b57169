/*
 * Builds a layer's icons from a table, shows them and rechecks the special ones as frames pass. A
 * `HudManager` sorts its icons by priority, then walks along them, handing each a slot and asking
 * the group's strategy for the next. Both strategies use `step`, each for one axis.
 */
#include "shell/icon/IconManager.h"

#include "foundation/util/math.h"
#include "foundation/util/timer.h"

using engine::Vec2;

namespace {

/// From one slot to the next along each axis: backwards, forwards, or not at all.
Vec2 step(const HudManager& manager, const AbstractIcon& icon) {
    const auto fixed = manager.getHudDefaultSize();
    const engine::Size size = fixed ? *fixed : icon.getContentSize();
    const auto sign = [order = manager.getOrderType()](OrderType forwards, OrderType backwards) {
        return (order == forwards) - (order == backwards);
    };
    const Vec2 direction(sign(OrderType::leftToRight, OrderType::rightToleft),
                         sign(OrderType::bottomToTop, OrderType::topToBottom));
    // With `rightToleft`, a size of 80 by 60 and gaps of 10 and 5, the direction is (-1, 0), the
    // size with gaps (90, 65) and the step (-90, 0). Without an order type the step is (0, 0).
    return direction * (size.extent() + Vec2(manager.getGapX(), manager.getGapY()));
}

}  // namespace

IconManager::IconManager(const IconTable& table, engine::Node& parent) {
    for (const IconRow& row : table.icons) _icons.push_back(row.create(row.param, parent));
}

void IconManager::showInParent() {
    for (const auto& icon : _icons) icon->showInParent();
}

void IconManager::watchSpecialIcons() {
    for (const auto& icon : _icons) {
        if (icon->isSpecialIcon()) _specialIcons.push_back(icon.get());
    }
    if (_specialIcons.empty()) return;
    _frameCheck = util::timer::every(0s, [this] {
        for (AbstractIcon* icon : _specialIcons) icon->refreshVisibility();
    });
}

// Sorted in the constructor, ahead of `showInParent`, since the slots are dealt out in the order
// of `_icons`.
HudManager::HudManager(const IconTable& table, engine::Node& parent)
    : IconManager(table, parent), _group(table.data) {
    // The order of equal priorities is the order in which their checks ask the server.
    util::math::heapSort(
        _icons, [](const auto& a, const auto& b) { return a->getPriority() <= b->getPriority(); });
}

void HudManager::showInParent() {
    const auto& screen = CoordinateController::getInstance();
    Vec2 slot = screen.getCoordinate(_group.benmarkType, _group.position);
    for (const auto& icon : _icons) {
        icon->showInParent(slot);
        // The slot moves on whether or not the icon shows or has its own position, so a hidden
        // icon leaves a gap. With priorities -1, 0 and 1, a first slot at x = 100 and a step of
        // 90, the icons get 100, 100 and 190.
        if (icon->getPriority() >= 0) slot = _group.orderStrategy(slot, *this, *icon);
    }
}

Vec2 HorizontalOrderStrategy::getNextCoordinate(Vec2 slot, const HudManager& manager,
                                                const AbstractIcon& icon) {
    // Needs a horizontal order type: with a vertical one the x step is 0 and the slots coincide.
    return {slot.x + step(manager, icon).x, slot.y};
}

Vec2 VerticalOrderStrategy::getNextCoordinate(Vec2 slot, const HudManager& manager,
                                              const AbstractIcon& icon) {
    return {slot.x, slot.y + step(manager, icon).y};
}
