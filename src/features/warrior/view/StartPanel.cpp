/*
 * Asks the player to confirm the price and then checks the money. Only when it suffices is
 * `_onAffordable` called; the payment itself is not made here.
 */
#include "features/warrior/view/StartPanel.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "features/material/MoneyService.h"
#include "foundation/ui/uihelper.h"

namespace warrior {

void StartPanel::init() {
    const engine::Layout& layout = loadLayout("warrior/HintLayer.csb");
    for (const char* name : {"Text_1_0", "Text_1_0_0"}) {
        layout.child<engine::Label>(name).setString(std::to_string(_lastFloor));
    }
    uihelper::addNodeClickEventListener(layout.child("Button_1"), [this] { confirm(); });
}

void StartPanel::confirm() {
    uihelper::createMessageBox(
        fmt::format("你确定要花费{}{}自动挑战吗？", _price.amount, _price.currency),
        {.ok = guarded([this] { checkMoney(); }), .cancel = guarded([this] { close(); })});
}

/// Touches wait for the money, and the formation check that follows holds them on.
void StartPanel::checkMoney() {
    // The callback holds copies of the price and the function and not `this`, because the panel
    // closes below without waiting for the answer.
    material::MoneyService::getInstance().getUserMaterials(modal::opening().guarded(
        modal::holdBusy(),
        [price = _price, onAffordable = _onAffordable](const material::Holdings& money) {
            // The exact amount is enough: 500 held pays a price of 500.
            if (material::quantityOf(money.get(price.moneyId)) >= price.amount)
                onAffordable();
            else
                uihelper::createMessageBox(fmt::format("{}不足", price.currency));
        }));
    // Closes whether or not the money will suffice. A shortage is told in a box of its own.
    close();
}

}  // namespace warrior
