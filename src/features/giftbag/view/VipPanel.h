// The gift bags of a VIP: the daily gift, the week bag of the VIP level and the month bag. The
// last two ask for a choice first.
#pragma once

#include <array>

#include "features/giftbag/GiftBagConfig.h"
#include "features/giftbag/view/GiftBagScreen.h"

namespace giftbag {

class VipPanel : public GiftBagScreen<VipPanel> {
public:
    static constexpr int BAG_COUNT = 3;
    static constexpr std::array pngs{
        "activity/giftbag/vip/vip.png", "activity/giftbag/vip/baseplate_viplibao.png",
        "activity/giftbag/giftbag.png", "activity/giftbag/giftbag2.png"};
    static constexpr std::array bags{
        ScreenBag{&VipConfig::week, "week", GiftBagEvent::Key::weekGained},
        ScreenBag{&VipConfig::month, "month", GiftBagEvent::Key::monthGained},
    };

    using GiftBagScreen::GiftBagScreen;

    /// Starts the count afresh, and answers once the bags and the daily gift are known.
    static void checkResult(Callback<bool> callback, const vip::VipInfo& info);

    void gainDayGiftBag();
    /// Disables "day" unless the daily gift can be taken.
    void checkDayGiftBag();

private:
    void init() override;

    engine::Widget* _day = nullptr;
};

}  // namespace giftbag
