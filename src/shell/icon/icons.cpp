/*
 * Gives each kind of icon its looks and its reaction to a press. One kind has a single picture,
 * another attaches a second look during the press, and the third keeps four looks attached and
 * changes their opacity.
 */
#include "shell/icon/icons.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

/// By opacity, because the look that takes the touches must go on taking them.
void showLook(engine::Node& look, bool shown) {
    look.setOpacity(shown ? 255 : 0);
}

// An empty file name for the selected look counts as a missing pair.
void requirePair(const IconLooks& looks) {
    if (!looks.selected.icon.empty()) return;
    throw std::logic_error(fmt::format("create hud error:{} isn't a table", looks.normal.icon));
}

}  // namespace

engine::NodePtr SimpleIcon::createIcon(const IconBackground& background) {
    return loadLook(background.one.normal);
}

engine::NodePtr MenuItemImageIcon::createIcon(const IconBackground& background) {
    requirePair(background.one);
    _selected = loadLook(background.one.selected);
    return loadLook(background.one.normal);
}

void MenuItemImageIcon::setPressed(bool pressed) {
    // Null after `destory`, so a press that ends later changes nothing.
    if (!_selected) return;
    showLook(*_icon, !pressed);
    if (pressed)
        addChild(_selected);
    else
        _selected->removeFromParent();
}

void MenuItemImageIcon::destory() {
    // Detaches the pressed look while `_selected` still leads to it.
    setPressed(false);
    _selected.reset();
    AbstractIcon::destory();
}

engine::NodePtr ChangeIcon::createIcon(const IconBackground& background) {
    requirePair(background.one);
    requirePair(background.other);
    _one_selected = addHiddenLook(background.one.selected);
    _other_normal = addHiddenLook(background.other.normal);
    _other_selected = addHiddenLook(background.other.selected);
    return loadLook(background.one.normal);
}

engine::NodePtr ChangeIcon::addHiddenLook(ResLoader::Descriptor look) {
    auto node = loadLook(look);
    showLook(addChild(node), false);
    return node;
}

void ChangeIcon::setPressed(bool pressed) {
    showLook(*_one_selected, pressed);
    showLook(*_icon, !pressed);
}

void ChangeIcon::changeSelectedState() {
    showLook(*_icon, false);
    showLook(*_one_selected, false);
    // With normal looks A and B and selected looks a and b, one swap leaves B in `_icon` and b in
    // `_one_selected`, and a second brings A and a back. The touch listener stays with A, where
    // `bindActivity` put it.
    std::swap(_icon, _other_normal);
    std::swap(_one_selected, _other_selected);
    showLook(*_icon, true);
}
