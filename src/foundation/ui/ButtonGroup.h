// A set of tabs or radio buttons. The selected one is the one that is not bright.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>

#include "engine/ui/Widget.h"

/// Its buttons call back into it, so it is a member of the panel that holds them.
class ButtonGroup {
public:
    using Action = std::function<void()>;

    struct Entry {
        engine::Widget& b;
        Action l;
    };

    ButtonGroup(std::initializer_list<Entry> entries = {});
    ButtonGroup(const ButtonGroup&) = delete;
    ButtonGroup& operator=(const ButtonGroup&) = delete;

    void add(engine::Widget& button, Action action);
    /// The button's tap still selects it.
    void remove(engine::Widget& button) { _buttons.erase(&button); }

    /// Selects a button of the group as a tap would.
    void setDefaultSelected(engine::Widget& button);
    /// Runs the action, if any, and moves the mark; nothing when the button is already selected.
    void selected(engine::Widget& button, Action action = nullptr);

private:
    std::map<const engine::Widget*, Action> _buttons;
    engine::Widget* _selectedButton = nullptr;
};
