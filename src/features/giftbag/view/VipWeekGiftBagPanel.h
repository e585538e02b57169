// The week bag's choice: one of five ancient pets, with the experience and score of the VIP level.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "features/giftbag/GiftBag.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"

namespace giftbag {

struct WeekBagRow {
    std::string_view exp;
    std::string_view frame;
    int score;
};

class VipWeekGiftBagPanel : public PanelWithImages<VipWeekGiftBagPanel> {
public:
    static constexpr std::array pngs{"activity/giftbag/week/week.png",
                                     "activity/giftbag/giftbag.png",
                                     "activity/giftbag/giftbag2.png"};
    /// By VIP level, from 1.
    static constexpr std::array<WeekBagRow, 6> rows{{
        {"40万经验", "activity/giftbag/vip1.png", 10000},
        {"45万经验", "activity/giftbag/vip2.png", 12000},
        {"50万经验", "activity/giftbag/vip3.png", 14000},
        {"55万经验", "activity/giftbag/vip4.png", 16000},
        {"60万经验", "activity/giftbag/vip5.png", 18000},
        {"65万经验", "activity/giftbag/vip6.png", 20000},
    }};
    static constexpr int CHOICE_COUNT = 5;

    /// Null for a level without a row.
    static const WeekBagRow* rowOf(const vip::VipInfo& info);

    VipWeekGiftBagPanel(Claim claim, vip::VipInfo info)
        : _claim(std::move(claim)), _info(std::move(info)) {}

private:
    void init() override;
    void get();

    Claim _claim;
    vip::VipInfo _info;
    ButtonGroup _pets;
    /// From 0, as `bi` counts.
    std::optional<int> _choiceIndex;
};

}  // namespace giftbag
