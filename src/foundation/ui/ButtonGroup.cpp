/*
 * Maps buttons to actions and keeps one of them selected; taps and setDefaultSelected both go
 * through selected.
 */
#include "foundation/ui/ButtonGroup.h"

#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"

ButtonGroup::ButtonGroup(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) add(entry.b, entry.l);
}

void ButtonGroup::add(engine::Widget& button, Action action) {
    // An empty action is logged, yet the button still joins the group and can be selected.
    if (!action) util::log::error("param error, function expected!");
    _buttons[&button] = action;
    uihelper::addNodeClickEventListener(button,
                                        [this, &button, action] { selected(button, action); });
    uihelper::hearRepeats(button);
}

void ButtonGroup::setDefaultSelected(engine::Widget& button) {
    const auto entry = _buttons.find(&button);
    if (entry != _buttons.end()) selected(button, entry->second);
}

void ButtonGroup::selected(engine::Widget& button, Action action) {
    if (&button == _selectedButton) return;
    // The action runs before the mark moves, so if it throws, the earlier button stays selected.
    if (action) action();
    if (_selectedButton) _selectedButton->setBright(true);
    button.setBright(false);
    _selectedButton = &button;
}
