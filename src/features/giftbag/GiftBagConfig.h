// The gift bags of the two kinds of player, and how each bag's id is found.
#pragma once

#include <array>

#include "features/giftbag/GiftBag.h"
#include "foundation/ghelper.h"

namespace giftbag {

/// A `ChoicePanel` for the panel class P, which is built from the claim and the VIP record.
template <class P>
void openChoice(Claim claim, const vip::VipInfo& param) {
    ghelper::openDialogPanel<P>({}, std::move(claim), param);
}

struct NoVipConfig {
    static const GiftBagRow day;
    static const GiftBagRow week;
};

/// The VIP's daily gift is no bag but a recharge reward.
struct VipConfig {
    /// The week bag of VIP levels 1 to 6.
    static constexpr std::array WEEK_IDS{53, 54, 55, 56, 57, 98};

    static const GiftBagRow week;
    static const GiftBagRow month;
};

}  // namespace giftbag
