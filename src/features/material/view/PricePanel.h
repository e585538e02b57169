// Asks the player to confirm a price, and lets the purchase go ahead only if the money is there.
#pragma once

#include <cstdint>
#include <string>

#include "features/material/MoneyService.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace material {

/// In gold, or else in diamonds.
struct Price {
    std::int64_t amount = 0;
    bool diamond = false;
};

/// Its layout holds the theme's `price-popup`. It closes itself after either button.
class PricePanel : public Panel {
public:
    PricePanel(std::string layout, Price price, Callback<> onConfirmed)
        : _layout(std::move(layout)), _price(price), _onConfirmed(std::move(onConfirmed)) {}

    void show();

protected:
    void init() override;
    /// A test before that of the money. One that refuses tells the player why.
    virtual bool refuses() const { return false; }

private:
    void confirm();
    void decide(const Holdings& money);

    std::string _layout;
    Price _price;
    Callback<> _onConfirmed;
};

}  // namespace material
