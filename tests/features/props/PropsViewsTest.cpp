/*
 * Checks the pet tiles, the item page and the notice of the props screens, built directly from
 * records and holdings. The tile tests change a pet, call update() on the tile and read the
 * greying and the bar from its named nodes. The page and the notice are checked by what a tap
 * brings about.
 */
#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"
#include "features/material/ItemService.h"
#include "features/props/view/petviews.h"
#include "features/props/view/spares.h"
#include "foundation/dialog/modal.h"
#include "tests/support/ServiceTest.h"

using namespace props;

namespace {

class PropsViewsTest : public ServiceTest {
protected:
    static UserMaterialPtr fruits(int quantity) {
        return material::ItemService::getInstance().getNewUserMaterial(5, quantity);
    }

    // A tile is greyed by a shader on its pet sprite, so having a shader is read as grey.
    static bool isGrey(PetView& tile) {
        return dynamic_cast<engine::Sprite&>(*tile.seek("pet")).getShader() != nullptr;
    }

    static float percentOf(PetView& tile) {
        return dynamic_cast<engine::LoadingBar&>(*tile.seek("progress")).getPercent();
    }
};

TEST_F(PropsViewsTest, AtTheTopLevelOnlyTheLimitTileShowsAFullBar) {
    const auto pet = pet::Pet::parse(nxq::Value{{"id", 1}, {"lv", 99}, {"ce", 1}, {"ne", 3}});
    auto& exp = scene().add<UseExpFruitPetView>(pet);
    auto& limit = scene().add<UseLimitLevelFruitPetView>(pet, 100);
    // The bar shows ce as a share of ce + ne: 1 / (1 + 3) is 25 percent.
    EXPECT_EQ(percentOf(limit), 25);
    EXPECT_FALSE(isGrey(exp));

    // With both numbers at 0 the share is undefined, so each tile needs its own answer: 0 for exp,
    // and 100 for limit.
    pet->update(nxq::Value{{"lv", 100}, {"ce", 0}, {"ne", 0}});
    exp.update(pet);
    limit.update(pet);
    EXPECT_EQ(percentOf(exp), 0);
    EXPECT_EQ(percentOf(limit), 100);
    EXPECT_TRUE(isGrey(exp));
}

TEST_F(PropsViewsTest, AFullTotalGreysTheLearnTileAndAPushWithoutAChangeGreysNone) {
    // The total is 500 here. The 10 added later make 510, at which the learn tile turns grey.
    const auto pet = pet::Pet::parse(nxq::Value{{"id", 1}, {"lp", "250#250#0#0#0#0#0#0"}});
    auto& learn = scene().add<UseLearnItemPetView>(pet);
    const std::array<PetView*, 3> tiles{&learn, &scene().add<UseForgetItemPetView>(pet),
                                        &scene().add<UseGeniusItemPetView>(pet)};
    for (PetView* tile : tiles) {
        tile->update(pet);
        EXPECT_FALSE(isGrey(*tile));
    }

    pet->update(nxq::Value{{"lp", "250#250#10#0#0#0#0#0"}});
    learn.update(pet);
    EXPECT_TRUE(isGrey(learn));
}

TEST_F(PropsViewsTest, APageHoldsTwentyItemsAndAnEmptiedCellIsDead) {
    material::HoldingList holdings;
    // The quantity, from 1 to 21, serves to tell which item was chosen.
    for (int quantity = 1; quantity <= 21; ++quantity) holdings.push_back(fruits(quantity));
    std::vector<std::int64_t> chosen;
    auto& page = scene().add<PageView>(holdings, [&](const UserMaterialPtr& holding) {
        chosen.push_back(holding->getQuantity());
    });

    // The emptied cell keeps its node, so a tap can still land there and must choose nothing.
    ItemView::of(*page.seek("props-box1")).update(nullptr);
    for (const auto* cell : {"props-box1", "props-box20"}) tap(page.seek(cell)->child("props-box"));
    wait(0.2s);
    EXPECT_THAT(chosen, testing::ElementsAre(20));
}

TEST_F(PropsViewsTest, TheNoticeClosesAtAnyTouchAndUncoversTheUseButton) {
    int uses = 0;
    const auto profile = engine::create<ProfilePanel>(fruits(1), [&] { ++uses; });
    modal::create(profile);
    const auto notice = modal::create(engine::create<UseOtherPanel>());
    // The notice takes the first tap, so the button works from the second on and uses ends at 1,
    // not 2.
    tap(*profile->seek("use"));
    EXPECT_TRUE(notice.isClosed());
    tap(*profile->seek("use"));
    EXPECT_EQ(uses, 1);
}

}  // namespace
