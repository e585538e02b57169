// Offers an automatic run, and has the player agree to its price.
#pragma once

#include "features/warrior/records.h"
#include "features/warrior/view/sheets.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace warrior {

class StartPanel : public Panel {
public:
    /// `onAffordable` is called if the player agrees and has the money.
    StartPanel(int lastFloor, Price price, Callback<> onAffordable)
        : _lastFloor(lastFloor), _price(price), _onAffordable(std::move(onAffordable)) {}

private:
    void init() override;
    resource::manager::ImageList getImages() const override { return SHEETS; }

    void confirm();
    void checkMoney();

    int _lastFloor;
    Price _price;
    Callback<> _onAffordable;
};

}  // namespace warrior
