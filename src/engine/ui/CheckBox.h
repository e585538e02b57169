// A box whose mark a tap sets or clears.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

/// Anchored at its middle, and as large as its box until it is given a size.
class CheckBox : public Widget {
public:
    using ChangeListener = std::function<void(bool selected)>;

    /// The names are of frames or files; the mark is drawn over the box.
    CheckBox(std::string_view box, std::string_view mark);

    bool isSelected() const { return _mark->isVisible(); }
    void setSelected(bool selected) { _mark->setVisible(selected); }
    /// Hears the player's changes only.
    void setChangeListener(ChangeListener listener) { _changeListener = std::move(listener); }
    void setContentSize(Size size) override;

protected:
    void init() override;
    /// A quick second tap clears the mark that the first set.
    bool hearsRepeats() const override { return true; }
    bool onClick() override;
    void onLookChanged() override;

private:
    NodePtr _box;
    NodePtr _mark;
    ChangeListener _changeListener;
};

}  // namespace engine
