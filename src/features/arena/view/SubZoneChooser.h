// Lets a player who stands in the hero or the legend zone choose one of its sub-zones.
#pragma once

#include <string_view>
#include <vector>

#include "features/arena/ArenaInfo.h"
#include "foundation/dialog/Panel.h"

namespace arena {

class SubZoneChooser : public Panel {
public:
    /// Shows an error instead when the player's zone has no sub-zones.
    static void open(const ArenaInfo& info);

    SubZoneChooser(std::string_view layoutPath, std::vector<SubZone> subZones)
        : _layoutPath(layoutPath), _subZones(std::move(subZones)) {}

private:
    void init() override;
    void dispose(bool closedByButton) override;
    void choose(int zone);

    std::string_view _layoutPath;
    std::vector<SubZone> _subZones;
};

}  // namespace arena
