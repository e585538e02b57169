/*
 * Shows the reward of the VIP level and lets the player choose one of five pets. A tap on a pet
 * button stores its index, and get() passes that index to the claim callback and closes the
 * dialog.
 */
#include "features/giftbag/view/VipWeekGiftBagPanel.h"

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/ui/uihelper.h"

namespace giftbag {

const WeekBagRow* VipWeekGiftBagPanel::rowOf(const vip::VipInfo& info) {
    const auto index = levelIndex(info, rows.size());
    return index ? &rows[*index] : nullptr;
}

void VipWeekGiftBagPanel::init() {
    engine::Node& main = loadLayout("activity/giftbag/week/main.csb").child("main");
    uihelper::addNodeClickEventListener(main.child("close"), [this] { close(); });
    uihelper::addNodeClickEventListener(main.child("get"), [this] { get(); });
    for (int index = 0; index < CHOICE_COUNT; ++index) {
        // The layout names its buttons from pet1 while the stored choice counts from 0, so pet3
        // stores 2.
        _pets.add(main.child<engine::Widget>(fmt::format("pet{}", index + 1)),
                  [this, index] { _choiceIndex = index; });
    }
    // A level without a row keeps the layout's own picture and texts.
    if (const WeekBagRow* row = rowOf(_info)) {
        main.child<engine::Sprite>("vip").setImage(row->frame);
        main.child<engine::Label>("exp").setString(std::string(row->exp));
        main.child<engine::Label>("score").setString(std::to_string(row->score));
    }
}

void VipWeekGiftBagPanel::get() {
    if (!_choiceIndex) {
        uihelper::createMessageBox("请选择一只远古精灵");
        return;
    }
    _claim(_choiceIndex, std::nullopt, false);
    close();
}

}  // namespace giftbag
