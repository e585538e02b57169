/*
 * Lets the player pick a count with a percent slider and passes it to the callback on use.
 * `change` is the one place that sets the count and its text, and `init` starts it at the maximum.
 */
#include "features/props/view/SelectPanel.h"

#include <fmt/format.h>

#include "engine/ui/Slider.h"
#include "foundation/ui/fill.h"
#include "foundation/ui/uihelper.h"

namespace props {

void SelectPanel::init() {
    _view = &loadLayout("activity/props/select/select.csb").child("select");
    uihelper::addNodeClickEventListener(_view->child("close"), [this] { close(); });
    uihelper::addNodeClickEventListener(_view->child("use"), [this] {
        close();
        _onUse(_selectNum);
    });

    auto& slider = _view->child<engine::Slider>("sbar");
    slider.setChangeListener([this](int percent) { change(percent); });
    slider.setPercent(100);
    // Called directly, so the count and text are set whether or not `setPercent` informs the
    // listener.
    change(slider.getPercent());
}

// With a maximum of 7, 1 percent gives 106 / 100 = 1, 50 percent gives 449 / 100 = 4, and 100
// percent gives 799 / 100 = 7.
void SelectPanel::change(int percent) {
    // Rounded up, so that only the slider's very start means none.
    _selectNum = (percent * _max + 99) / 100;
    ui::setText(*_view, "num", fmt::format("{}/{}", _selectNum, _max));
}

}  // namespace props
