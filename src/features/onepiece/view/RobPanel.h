// The other players' boats that can still be robbed, two to a row.
#pragma once

#include "features/onepiece/records.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace onepiece {

class RobPanel : public Panel {
private:
    void init() override;
    void fillList();
    void showCounts();

    engine::Layout* _layout = nullptr;
};

/// One boat of the list.
class InfoBar : public engine::Node {
public:
    InfoBar(Callback<const OtherBoat&> onTap, OtherBoat boat)
        : _onTap(std::move(onTap)), _boat(std::move(boat)) {}

    bool isInListView(engine::Vec2 world) const { return !isClippedAt(world); }

private:
    void init() override;

    Callback<const OtherBoat&> _onTap;
    OtherBoat _boat;
};

}  // namespace onepiece
