/*
 * Shows the gained goods in a modal pop-up and closes it at a touch. `toShow` lets the derived
 * container place its rows first, then makes the body listen for the touch. `init` sets the layout
 * pointer that the slots, the fitting and the listener all read, so none of them may run before
 * it.
 */
#include "features/material/view/CommonGainContainer.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include "features/material/view/GainPanel.h"
#include "foundation/CoordinateController.h"
#include "foundation/dialog/modal.h"

namespace material {

using engine::Vec2;

namespace {

constexpr auto BODY = "material_container";
constexpr auto FADE_IN = 0.5s;

}  // namespace

AbstractGainContainer::AbstractGainContainer(std::vector<MaterialCommonData> goods,
                                             Callback<> onClosed, std::string containerLayout,
                                             std::string rowLayout)
    : _goods(std::move(goods)),
      _onClosed(std::move(onClosed)),
      _containerLayout(std::move(containerLayout)),
      _rowLayout(std::move(rowLayout)) {}

void AbstractGainContainer::init() {
    _layout = &loadLayout(_containerLayout);
}

void AbstractGainContainer::toShow() {
    _toShow();
    closeOnTouch();
}

// A row's number becomes a node name, so row 1 of 4 looks for "container4".
engine::Node* AbstractGainContainer::getPosition(int index, int size) const {
    return _layout->getChildByName(fmt::format("container{}", calculatePosition(index, size)));
}

// The callback is moved out of its member before it runs, so one callback can't run twice.
void AbstractGainContainer::closeOnTouch() {
    Node& body = _layout->child(BODY);
    const auto onBegan = [this](const engine::Touch&) {
        close();
        std::exchange(_onClosed, nullptr)();
        return true;
    };
    // The body is measured at each touch, so the size that `fitAround` gave it counts.
    body.addTouchListener({.hits =
                               [&body](engine::Vec2 location) {
                                   return CoordinateController::isTouch({.location = location},
                                                                        body);
                               },
                           .onBegan = onBegan,
                           .swallows = true,
                           .actsOnPress = true});
}

void CommonGainContainer::_toShow() {
    modal::create(shared_from_this());
    // Starts transparent, or the fade would have nothing to bring in.
    setOpacity(0);
    runAction(engine::action::fadeIn(FADE_IN));
    fitAround(process());
}

// One row takes slot 1, two take 2 and 3, three take 1 to 3. With four, rows 1 to 4 take slots 4
// to 7.
int CommonGainContainer::calculatePosition(int index, int size) const {
    if (size > 3) return 3 + index;
    return size == 2 ? 1 + index : index;
}

std::vector<engine::Node*> CommonGainContainer::process() {
    const int size = static_cast<int>(getGoods().size());
    std::vector<Node*> slots;
    for (int currentIndex = 1; currentIndex <= size; ++currentIndex) {
        const MaterialCommonData& good = getGoods()[currentIndex - 1];
        Node* slot = getPosition(currentIndex, size);
        // The first missing slot ends the filling, so goods beyond the layout's slots get no row.
        if (!slot) break;
        const auto panel = GainPanelFactory::getPanel(good.getType())(good, getRowLayout());
        panel->handler(
            [slot](const std::shared_ptr<CommonGainView>& view) { slot->addChild(view); });
        // The slot has the view as its child by now, so the panel can give up its share.
        panel->destory();
        slots.push_back(slot);
    }
    return slots;
}

/// The layout's body is as large as one row needs. It grows by the spread of the filled slots,
/// which move to its middle.
void CommonGainContainer::fitAround(const std::vector<Node*>& slots) {
    // Without a slot there is no first position to measure from, and the body keeps its size.
    if (slots.empty()) return;
    Vec2 low = slots.front()->getPosition();
    Vec2 high = low;
    for (const Node* slot : slots) {
        low = glm::min(low, slot->getPosition());
        high = glm::max(high, slot->getPosition());
    }

    engine::Layout& layout = getLayout();
    Node& body = layout.child(BODY);
    // Slots at x 100 and 300 have their middle at 200. With the body at 250 they move by 50, to
    // 150 and 350.
    const Vec2 shift = body.getPosition() - (low + high) / 2.f;
    for (Node* slot : slots) slot->setPosition(slot->getPosition() + shift);

    // Those two slots widen the body by their spread of 200. A single slot has no spread and adds
    // nothing.
    const Vec2 size = body.getContentSize().extent() + (high - low);
    body.setContentSize({size.x, size.y});
    // Read after the resize, so that header and footer sit on the new edges.
    layout.child("header").setPositionY(body.getBoundingBox().top());
    layout.child("footer").setPositionY(body.getBoundingBox().y);
}

}  // namespace material
