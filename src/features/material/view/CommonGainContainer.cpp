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

void CommonGainContainer::init() {
    _layout = &loadLayout("res/material/gain/material_container.csb");
    fitAround(placeRows());
    closeOnTouch();
}

void CommonGainContainer::toShow() {
    modal::create(shared_from_this());
    setOpacity(0);
    runAction(engine::action::fadeIn(FADE_IN));
}

std::vector<engine::Node*> CommonGainContainer::placeRows() {
    const int size = static_cast<int>(_goods.size());
    std::vector<Node*> slots;
    for (int index = 0; const MaterialCommonData& good : _goods) {
        const auto name = fmt::format("container{}", calculatePosition(++index, size));
        Node* slot = _layout->getChildByName(name);
        if (!slot) break;
        slot->addChild(GainPanelFactory::getPanel(good));
        slots.push_back(slot);
    }
    return slots;
}

/// The layout's body is as large as one row needs. It grows by the spread of the filled slots,
/// which move to its middle.
void CommonGainContainer::fitAround(const std::vector<Node*>& slots) {
    if (slots.empty()) return;
    Vec2 low = slots.front()->getPosition();
    Vec2 high = low;
    for (const Node* slot : slots) {
        low = glm::min(low, slot->getPosition());
        high = glm::max(high, slot->getPosition());
    }

    Node& body = _layout->child(BODY);
    const Vec2 shift = body.getPosition() - (low + high) / 2.f;
    for (Node* slot : slots) slot->setPosition(slot->getPosition() + shift);

    const Vec2 size = body.getContentSize().extent() + (high - low);
    body.setContentSize({size.x, size.y});
    _layout->child("header").setPositionY(body.getBoundingBox().top());
    _layout->child("footer").setPositionY(body.getBoundingBox().y);
}

void CommonGainContainer::closeOnTouch() {
    Node& body = _layout->child(BODY);
    const auto onBegan = [this, &body](const engine::Touch& touch) {
        if (CoordinateController::isTouch(touch, body)) {
            close();
            std::exchange(_onClosed, nullptr)();
        }
        return true;
    };
    body.addTouchListener({.onBegan = onBegan, .swallows = true});
}

}  // namespace material
