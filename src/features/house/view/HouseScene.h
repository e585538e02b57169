// Inside the house: the ways to the training ground and to the storage.
#pragma once

#include <array>

#include "foundation/dialog/Panel.h"

namespace house {

class HouseScene : public PanelWithImages<HouseScene> {
public:
    static constexpr std::array pngs{"activity/house/house.png", "activity/house/myhouse.png"};

private:
    void init() override;
    static void exercise();
    static void storage();
};

}  // namespace house
