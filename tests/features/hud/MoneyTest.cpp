/*
 * Compares the money labels of the HUD with what the server's load and the bus events say. The
 * fixture starts the scene and the panel, whose start sends the load, so each test begins with
 * that command waiting to be taken.
 */
#include "engine/text/Label.h"
#include "features/hud/MoneyActivity.h"
#include "features/material/AmountUpdateEvent.h"
#include "features/material/ItemService.h"
#include "features/material/MoneyService.h"
#include "shell/scene/SceneManager.h"
#include "tests/support/ServiceTest.h"

namespace {

using material::AmountUpdateEvent;

struct Money : ServiceTest {
    Money() {
        SceneManager::getInstance().startBaseScene();
        _panel =
            AbstractActivity::create<hud::MoneyActivity>({"moneyActivity", {}, "base_hudLayer"});
        _panel->onStart();
    }

    // The panel goes first, while the scene and the node manager it was built on still exist.
    ~Money() override {
        _panel->destory();
        SceneManager::getInstance().destory();
        BaseNodeManager::getInstance().destory();
    }

    static engine::Label& figure(std::string_view name) {
        return scene().seek("touxiang")->child<engine::Label>(name);
    }

    static void announce(const material::MaterialService& service, int id, std::int64_t quantity) {
        bus().dispatchEvent(AmountUpdateEvent(AmountUpdateEvent::_ON_USERMATERIAL_CHANGED,
                                              service.getNewUserMaterial(id, quantity)));
    }

private:
    ActivityPtr _panel;
};

TEST_F(Money, TheFiguresFollowTheMoneyAndChangeOnlyForAnotherNumber) {
    auto& money = material::MoneyService::getInstance();
    expectSent("3_101", {{"t", money.getMaterialType()}});
    // The load is still unanswered here: the announced 7 shows at once and the reply then replaces
    // it with 9.
    announce(money, material::MoneyType::DIAMOND, 7);
    EXPECT_EQ(figure("diamond").getString(), "7");

    reply("3_101", {{"data", {{{"i", 1}, {"n", 100}}, {{"i", 2}, {"n", 9}}}}});
    EXPECT_EQ(figure("score").getString(), "100");
    EXPECT_EQ(figure("diamond").getString(), "9");

    // A label that already shows the number is left as it is.
    figure("diamond").setString("untouched");
    announce(money, material::MoneyType::DIAMOND, 9);
    EXPECT_EQ(figure("diamond").getString(), "untouched");
    announce(money, material::MoneyType::DIAMOND, 0);
    // This is an item that shares its id with the diamonds. The label goes by kind as well as id,
    // so it keeps the 0 announced before.
    announce(material::ItemService::getInstance(), material::MoneyType::DIAMOND, 3);
    EXPECT_EQ(figure("diamond").getString(), "0");
}

}  // namespace
