/*
 * Toggles a mark over a box on a click, with the mark's visibility as the only record of the
 * state.
 */
#include "engine/ui/CheckBox.h"

#include "engine/gfx/NineSlice.h"

namespace engine {

CheckBox::CheckBox(std::string_view box, std::string_view mark)
    : _box(create<NineSlice>(box)), _mark(create<Sprite>(mark)) {
    setAnchorPoint({0.5f, 0.5f});
    CheckBox::setContentSize(_box->getContentSize());
    setSelected(false);
}

void CheckBox::init() {
    Widget::init();
    addChild(_box, -1);
    addChild(_mark);
}

void CheckBox::setContentSize(Size size) {
    Node::setContentSize(size);
    fillWith(*_box);
    _mark->setPosition(size.center());
}

bool CheckBox::onClick() {
    // Flipped before the listener is called, so that it hears the new state.
    setSelected(!isSelected());
    notify(_changeListener, isSelected());
    Widget::onClick();
    return true;
}

void CheckBox::onLookChanged() {
    _box->setColor(getShade());
    _mark->setColor(getShade());
}

}  // namespace engine
