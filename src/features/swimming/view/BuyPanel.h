// Confirms the price of a swimsuit.
#pragma once

#include <array>
#include <utility>

#include "connection/time/antiaddiction.h"
#include "features/material/view/PricePanel.h"
#include "features/swimming/SwimmingData.h"

namespace swimming {

class BuyPanel : public material::PricePanel {
public:
    // Suit 1 reads index 0, so suits 1 and 2 cost 100, and suits 3 and 4 cost 5 diamonds. A suit
    // added to `SUIT_COUNT` needs its own entry here.
    static constexpr std::array<material::Price, SUIT_COUNT> moneyArr{{
        {.amount = 100},
        {.amount = 100},
        {.amount = 5, .diamond = true},
        {.amount = 5, .diamond = true},
    }};

    // A suit outside 1 to 4 makes `at` throw.
    BuyPanel(int suit, Callback<> onConfirmed)
        : PricePanel("activity/swimming/buypanel.csb",
                     moneyArr.at(static_cast<std::size_t>(suit - 1)), std::move(onConfirmed)) {}

private:
    bool refuses() const override { return antiaddiction::refuseWhenTired(); }
};

}  // namespace swimming
