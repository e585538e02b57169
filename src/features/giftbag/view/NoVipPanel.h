// The gift bags of a player who is not a VIP: one a day and one a week.
#pragma once

#include <array>

#include "features/giftbag/GiftBagConfig.h"
#include "features/giftbag/view/GiftBagScreen.h"

namespace giftbag {

class NoVipPanel : public GiftBagScreen<NoVipPanel> {
public:
    static constexpr int BAG_COUNT = 2;
    static constexpr std::array pngs{"activity/giftbag/novip/baseplate_putonglibao.png",
                                     "activity/giftbag/novip/bottomborde_putong.png",
                                     "activity/giftbag/giftbag.png",
                                     "activity/giftbag/giftbag2.png"};
    static constexpr std::array bags{
        ScreenBag{&NoVipConfig::day, "day", GiftBagEvent::Key::dayGained},
        ScreenBag{&NoVipConfig::week, "week", GiftBagEvent::Key::weekGained},
    };

    /// The record is not read.
    using GiftBagScreen::GiftBagScreen;

    /// Starts the count afresh, and answers whether a bag can be claimed.
    static void checkResult(Callback<bool> callback, const vip::VipInfo& info);
    /// Also for a bag known to be claimed, on top of the service's own message.
    static void onRefused(nxq::View reply);

private:
    void init() override;
};

}  // namespace giftbag
