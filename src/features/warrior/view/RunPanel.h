// Shows a run: the floor being fought with its monsters, the time left and the finished floors.
#pragma once

#include "engine/ui/ListView.h"
#include "features/warrior/Run.h"
#include "foundation/common/Callback.h"

namespace warrior {

/// No `Panel`, since it outlives its dialog: it follows the run while hidden, and is shown again.
class RunPanel : public engine::Node {
public:
    void setOnClose(Callback<> onClose);

    void showFloor(const Run& run);
    /// The panel shows no time and an empty bar until the clock's first tick.
    void showClock(const Run& run);

    void addStageHeader(int stage);
    void addFloorRow(int floor, const FloorResult& result);
    void scrollToEnd(engine::Seconds duration) { _list->scrollToEnd(duration); }

private:
    void init() override;
    /// Gives the layout, which lies in the middle of the new row.
    engine::Node& addRow(std::string_view path, float height);

    engine::Node* _frame = nullptr;
    engine::ListView* _list = nullptr;
};

}  // namespace warrior
