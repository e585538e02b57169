/*
 * Reads the shipped material catalogues through their services and compares them with fixed
 * counts, texts and values. Most checks walk a whole catalogue, so adding or removing a row there
 * means changing the numbers here as well. The rest look at single rows, at the effect texts of
 * star gods and at how a holding counts what was used up.
 */
#include <map>
#include <tuple>

#include "features/material/ClothesService.h"
#include "features/material/GuardStoneService.h"
#include "features/material/ItemService.h"
#include "features/material/MaterialFactory.h"
#include "features/material/MaterialUseService.h"
#include "features/material/StarGodService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"

using namespace material;
using namespace testing;

namespace {

struct Catalogues : EngineTest {
    static bool isDefault(const engine::NodePtr& icon) {
        // Icons are compared by texture, as each call may build its own sprite. An icon that is no
        // sprite does not count as the default.
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(icon);
        const auto fallback = std::dynamic_pointer_cast<engine::Sprite>(createDefaultIcon());
        return sprite && sprite->getTexture() == fallback->getTexture();
    }

    LogRecorder log;
};

TEST_F(Catalogues, EveryRowParsesAndHasItsPicture) {
    // Each pair is a material type and the number of rows its catalogue must have.
    const std::pair<int, int> sizes[] = {{1, 1}, {4, 1127}, {8, 26}, {21, 126}, {113, 48}};
    for (const auto& [type, size] : sizes) {
        const MaterialService& service = *MaterialFactory::getService(type);
        EXPECT_EQ(service.getMaterialsMap().size(), size);
        for (const auto& [id, entry] : service.getMaterialsMap()) {
            EXPECT_EQ(entry->getMaterialType(), type);
            EXPECT_FALSE(isDefault(service.getIconSprite(id))) << type << ":" << id;
        }
        // No catalogue here has the id 5000, so the default picture must come back instead of a
        // null icon.
        EXPECT_TRUE(isDefault(service.getIconSprite(5000))) << type;
    }
    EXPECT_TRUE(isDefault(MaterialFactory::getIconSprite(MaterialType::TYPE_PET, 1)));
}

/// Pins the shipped catalogue: how many rows are for sale, the commonest daily limits, sale values
/// and largest quantities, and one row in full.
TEST_F(Catalogues, ItemsKeepTheirCommonLimits) {
    std::map<std::int64_t, int> daily, sale, largest;
    int forSale = 0;
    for (const auto& [id, entry] : ItemService::getInstance().getMaterialsMap()) {
        // A new key starts at 0, so this counts how many items share each limit. The maps are
        // ordered by key, which the check of the highest sale value relies on.
        ++daily[entry->getDailyLimit()];
        ++sale[entry->getSale()];
        ++largest[entry->getMaxQuantity()];
        forSale += entry->getCanSale() ? 1 : 0;
    }
    EXPECT_EQ(forSale, 873);
    // Only the listed counts are pinned. Rarer limits may change without failing the test.
    EXPECT_THAT(daily, IsSupersetOf({Pair(999, 619), Pair(99, 251), Pair(9999, 131)}));
    EXPECT_THAT(sale, IsSupersetOf({Pair(1, 871), Pair(0, 127)}));
    EXPECT_THAT(largest, IsSupersetOf({Pair(999, 678), Pair(9999, 218), Pair(99, 155)}));
    EXPECT_EQ(sale.rbegin()->first, 1200);

    const Material& crystal = *ItemService::getInstance().getMaterialById(759);
    EXPECT_EQ(std::tuple(crystal.getDailyLimit(), crystal.getCanSale(), crystal.getSale(),
                         crystal.getMaxQuantity()),
              std::tuple(999, false, 0, 999));
}

TEST_F(Catalogues, OnlyPetItemsHaveAUse) {
    const auto& uses = MaterialUseService::getInstance();
    int usable = 0;
    for (const auto& [id, entry] : ItemService::getInstance().getMaterialsMap()) {
        if (!uses.getMaterialUseDefine(MaterialType::ITEM, id)) continue;
        ++usable;
        // The cast to a reference throws if an entry of the item catalogue is not an Item.
        EXPECT_EQ(dynamic_cast<const Item&>(*entry).getType(), ItemType::PET_ITEM) << id;
    }
    EXPECT_EQ(usable, 92);
    EXPECT_EQ(uses.getMaterialUseDefine(4, 8), (MaterialUseDefine{4, 8, UseType::EXP_FRUIT, 0.1}));
    // The look-up goes by type and id together: 8 has a use as an item but none as money.
    EXPECT_FALSE(uses.getMaterialUseDefine(MaterialType::MONEY, 8));
}

TEST_F(Catalogues, GuardStonesFollowTheirRule) {
    const auto stone = [](int id) {
        return GuardStoneService::getInstance().getGuardStoneById(id);
    };
    EXPECT_EQ(stone(0), nullptr);
    EXPECT_EQ(stone(1)->getDescription(), "绿色品质，精灵100级时增加300点物攻，减少300点物防。");
    EXPECT_EQ(stone(7)->getName(), "战甲·伤战");
    EXPECT_EQ(stone(126)->getName(), "天命·伤印");
    EXPECT_EQ(stone(126)->getAddPropertyValue(100), 800);
    // The values grow with the level: stone 43 adds 250 at level 50, which is 5 a level, and takes
    // 21 at level 7, which is 3 a level.
    EXPECT_EQ(stone(43)->getAddPropertyValue(50), 250);
    EXPECT_EQ(stone(43)->getReducePropertyValue(7), 21);
}

TEST_F(Catalogues, StarGodsTellTheirEffects) {
    using Type = StarGodEffectPropertyType;
    // Entries are split at "#", and those without a known effect are skipped. The level is matched
    // as text, so "4:3" counts but "4:03" does not, and 4 has no level 7.
    EXPECT_THAT(StarGodService::getStarGodEffects("4:3#-1#0#4:03#4:7##28:1"),
                ElementsAre(StarGodEffect{Type::PHYSICALATTACK, 200},
                            StarGodEffect{Type::FIRSTVIGOUR, 25}));

    const auto& gods = StarGodService::getInstance();
    EXPECT_EQ(gods.getInfoByLevel(4, "3"), "战星\nLv.3\n增加物攻值200\n");
    EXPECT_THAT(gods.getInfoByLevel(8, "5"), EndsWith("增加闪避率0.05\n"));
    // An unknown level still names the property but gives no value after it.
    EXPECT_THAT(gods.getInfoByLevel(4, "7"), EndsWith("增加物攻值\n"));
    // 28 does have an effect, as seen above, but no info text.
    EXPECT_EQ(gods.getInfoByLevel(28, "1"), "");
}

TEST_F(Catalogues, OnlySomeKindsKeepTheUsedUpCount) {
    // The last argument is the used-up count: clothes give 3 - 1 = 2 available, while items ignore
    // it and stay at 3.
    const auto clothes = ClothesService::getInstance().getNewUserMaterial(1334, 3, 1);
    EXPECT_EQ(clothes->available(), 2);
    EXPECT_EQ(ItemService::getInstance().getNewUserMaterial(759, 3, 1)->available(), 3);
}

}  // namespace
