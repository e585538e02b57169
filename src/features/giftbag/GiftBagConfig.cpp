/*
 * Defines the bag rows, pairing each with the factory that finds its id.
 */
#include "features/giftbag/GiftBagConfig.h"

#include "features/giftbag/view/VipMonthGiftBagPanel.h"
#include "features/giftbag/view/VipWeekGiftBagPanel.h"

namespace giftbag {

const GiftBagRow NoVipConfig::day{.id = 94, .factory = GiftBagCommonFactory::create};
const GiftBagRow NoVipConfig::week{.id = 79, .factory = GiftBagCommonFactory::create};

// No `id` here: `VipLevelFactory` reads `data`, so level 1 gets 53 and level 6 gets 98.
const GiftBagRow VipConfig::week{
    .data = WEEK_IDS, .pc = openChoice<VipWeekGiftBagPanel>, .factory = VipLevelFactory::create};
const GiftBagRow VipConfig::month{
    .id = 58, .pc = openChoice<VipMonthGiftBagPanel>, .factory = GiftBagCommonFactory::create};

}  // namespace giftbag
