/*
 * Shows a price and runs the purchase callback once the player has agreed and the money suffices.
 * The OK button leads to `confirm`, which asks `refuses` first and then fetches the holdings, and
 * `decide` compares them with the price.
 */
#include "features/material/view/PricePanel.h"

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/ccfix.h"

namespace material {

void PricePanel::show() {
    modal::create(shared_from_this());
}

void PricePanel::init() {
    const engine::Layout& layout = loadLayout(_layout);
    layout.child<engine::Label>("txtMoney").setString(std::to_string(_price.amount));
    layout.child<engine::Label>("txtType").setString(_price.diamond ? "钻石" : "金币");

    uihelper::addNodeClickEventListener(layout.child("btnClose"), [this] { close(); });
    util::ccfix::addWidgetClickEventListener(
        layout.child<engine::Widget>("btnOk"), [this](engine::Widget& button) {
            // Removed before the request goes out, so a second press during the wait can't buy
            // twice.
            util::ccfix::removeWidgetClickEventListener(button);
            confirm();
        });
}

void PricePanel::confirm() {
    if (refuses()) {
        close();
        return;
    }
    MoneyService::getInstance().getUserMaterialsById(
        {MoneyType::NORMAL_JIN_BI, MoneyType::DIAMOND},
        guarded([this](const Holdings& money) { decide(money); }));
}

void PricePanel::decide(const Holdings& money) {
    const int currency = _price.diamond ? MoneyType::DIAMOND : MoneyType::NORMAL_JIN_BI;
    // The exact amount is enough: 400 held pays a price of 400. A currency that is not held counts
    // as 0.
    if (quantityOf(money.get(currency)) < _price.amount)
        uihelper::createMessageBox(_price.diamond ? "你的钻石不足哦！" : "你的金币不足哦！");
    else
        _onConfirmed();
    close();
}

}  // namespace material
