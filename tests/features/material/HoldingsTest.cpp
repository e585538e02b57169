/*
 * Follows what the user holds from the server's messages to the callers' lists, the bus events and
 * the pop-ups. A load, 3_101, gives the whole list of a kind, a push, 3_0, gives changes to it,
 * and 3_1 tells of refused goods. Pushed goods are also filed under the key in "c", from which the
 * pop-ups take them once. The 3_101 reply does not name its kind, so replies are matched to
 * requests by order, and the tests must answer in the order in which they asked.
 */
#include <fmt/format.h>

#include "engine/text/Label.h"
#include "features/material/AmountUpdateEvent.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/Gain.h"
#include "features/material/GuardStoneService.h"
#include "features/material/ItemService.h"
#include "features/material/LoadMaterialService.h"
#include "features/material/MoneyService.h"
#include "features/material/StarGodService.h"
#include "tests/support/ServiceTest.h"

using namespace material;
using namespace testing;

namespace {

using Amounts = std::vector<std::pair<int, std::int64_t>>;

nxq::Value rows(const Amounts& amounts) {
    nxq::Value list = nxq::Value::array();
    for (const auto& [id, amount] : amounts) list.push_back({{"i", id}, {"n", amount}});
    return list;
}

// The optional stays empty until the callback runs, which tells an answer with an empty list from
// no answer. The caller's variable must outlive the request.
Callback<const HoldingList&> into(std::optional<Amounts>& amounts) {
    return [&amounts](const HoldingList& list) {
        amounts.emplace();
        for (const auto& each : list) {
            amounts->emplace_back(each->getMaterialId(), each->getQuantity());
        }
    };
}

struct Materials : ServiceTest {
    Materials() {
        // Started before any test replies, so that the service is there for the first push.
        updates.init();
        for (const auto name :
             {AmountUpdateEvent::_ON_ADD_USERMATERIAL, AmountUpdateEvent::_ON_USERMATERIAL_CHANGED,
              AmountUpdateEvent::_ON_REMOVE_USERMATERIAL}) {
            _listeners.push_back(bus().addEventListener(name, [this](
                                                                  const AmountUpdateEvent& event) {
                const auto holding = event.getUserMaterial();
                // The quantity is written down when the event arrives, so a later change to the
                // same holding cannot alter the record.
                _events.push_back(fmt::format("{} {}={}", event.getName(), holding->getMaterialId(),
                                              holding->getQuantity()));
            }));
        }
    }

    void answerLoad(const Amounts& amounts) { reply("3_101", {{"data", rows(amounts)}}); }

    void load(AbstractMaterialService& service, const Amounts& amounts) {
        service.getUserMaterials();
        expectSent("3_101", {{"t", service.getMaterialType()}});
        answerLoad(amounts);
    }

    // The amounts are differences to add to what is held, not new totals. The key is the one under
    // which the goods are filed.
    void push(int type, const Amounts& changes, const nxq::Value& key = {}) {
        reply("3_0", {{"t", type}, {"c", key}, {"l", rows(changes)}});
    }

    // Only for a kind that is already loaded: the callback has to run within the call, or value()
    // throws.
    static Amounts held(MaterialService& service) {
        std::optional<Amounts> amounts;
        service.getUserMaterialList(into(amounts));
        return amounts.value();
    }

    static std::vector<std::string> textsShown() {
        std::vector<std::string> texts;
        collectTexts(scene(), texts);
        return texts;
    }

    // Empties the record too, so each check sees only the events since the last one.
    std::vector<std::string> takeEvents() { return std::exchange(_events, {}); }

    AmountUpdateService& updates = AmountUpdateService::getInstance();
    ItemService& items = ItemService::getInstance();
    MoneyService& money = MoneyService::getInstance();

private:
    static void collectTexts(const engine::Node& node, std::vector<std::string>& texts) {
        if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
            texts.push_back(label->getString());
        }
        for (const auto& child : node.getChildren()) collectTexts(*child, texts);
    }

    std::vector<std::string> _events;
    // Kept as long as the fixture, because the listeners capture it.
    std::vector<engine::Subscription> _listeners;
};

TEST_F(Materials, KindsThatLoadTogetherGetTheirOwnRows) {
    std::optional<Amounts> first, second, purse;
    items.getUserMaterialList(into(first));
    items.getUserMaterialList(into(second));
    money.getUserMaterialList(into(purse));
    // The second request for items is sent as well, although the first is still open.
    EXPECT_THAT(takeCommands(), SizeIs(3));

    // The first reply settles both item callers, the second changes nothing and the third goes to
    // money. Item 12 is not in the catalogue and is dropped with a log line. Money 26 counts as 2,
    // and its 9 replaces the 7.
    answerLoad({{5, 3}, {12, 1}});
    answerLoad({{6, 1}});
    answerLoad({{1, 50}, {2, 7}, {26, 9}});
    EXPECT_EQ(first, (Amounts{{5, 3}}));
    EXPECT_EQ(second, first);
    EXPECT_EQ(held(items), first);
    EXPECT_EQ(purse, (Amounts{{1, 50}, {2, 9}}));
    EXPECT_THAT(log.takeLines(), Contains(HasSubstr("invalidate material id:12")));
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_F(Materials, ANewConnectionKeepsNeitherOldHoldingsNorOldRequests) {
    load(items, {{5, 1}, {7, 1}});
    // This request is still open when the connection ends. If it survived, the first reply after
    // the login would go to money instead of items.
    money.getUserMaterials();
    dropConnection();
    takeSent();
    logIn("other");

    load(items, {{6, 2}, {5, 4}});
    // Item 5 has 4 and not 1 + 4, and the order is the one the server sent.
    EXPECT_EQ(held(items), (Amounts{{6, 2}, {5, 4}}));
    EXPECT_FALSE(money.isLoaded());
}

TEST_F(Materials, ALoadWithoutDataAnswersEmptyAndIsNotKept) {
    std::optional<Amounts> answer;
    items.getUserMaterialList(into(answer));
    // The push arrives while the load is open. As the load then brings no data, there is no
    // holding to change and no event to send.
    push(MaterialType::ITEM, {{5, 1}});
    reply("3_101");
    EXPECT_EQ(answer, Amounts());
    EXPECT_FALSE(items.isLoaded());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Materials, PushesChangeTheHoldingsAndTellTheBus) {
    load(money, {{1, 50}});
    // Starting from 50, adding 100 gives 150, and a change of 0 is still announced. 25 and 26 both
    // count as 2, so 5 + 30 = 35. A removal is told with the old quantity first and then as 0, and
    // a loss of 999 stops at 0. The last step changes nothing that is held, so it stays silent.
    const std::pair<Amounts, std::vector<std::string>> steps[] = {
        {{{1, 100}, {1, 0}}, {"onUserMaterialChanged 1=150", "onUserMaterialChanged 1=150"}},
        {{{26, 5}, {25, 30}}, {"onAddUserMaterial 2=5", "onUserMaterialChanged 2=35"}},
        {{{25, -35}}, {"onRemoveUserMaterial 2=35", "onUserMaterialChanged 2=0"}},
        {{{1, -999}}, {"onRemoveUserMaterial 1=150", "onUserMaterialChanged 1=0"}},
        {{{3, 0}, {4, -1}, {27, 1}}, {}},
    };
    for (const auto& [changes, events] : steps) {
        push(MaterialType::MONEY, changes);
        EXPECT_EQ(takeEvents(), events);
    }
    EXPECT_THAT(held(money), IsEmpty());

    std::vector<int> keys;
    // 2 and 25 are the same money, so the result has one key, and it is there although none is
    // held any more.
    money.getUserMaterialsById({2, 25}, [&](const Holdings& found) {
        for (const auto& [id, holding] : found) keys.push_back(id);
    });
    EXPECT_THAT(keys, ElementsAre(2));
}

TEST_F(Materials, APushForAKindNotYetLoadedCountsOnce) {
    push(MaterialType::ITEM, {{5, 2}, {6, -1}}, 1);
    // The loaded 3 already includes the 2 that were pushed, so the holding is 3 and not 5. Item 6
    // is not in the load and is told as 0.
    answerLoad({{5, 3}});
    answerLoad({{5, 3}});
    EXPECT_THAT(takeEvents(),
                ElementsAre("onUserMaterialChanged 5=3", "onUserMaterialChanged 6=0"));
    EXPECT_EQ(held(items), (Amounts{{5, 3}}));
    EXPECT_THAT(updates.getServerMaterialValue(1), Optional(SizeIs(2)));
}

TEST_F(Materials, GoodsAndRefusalsAreFiledByKeyAndTakenOnce) {
    push(MaterialType::RIDE_CARD, {{4, 30}}, 0);
    // For this kind the id is taken from "rcid", so the row reads 17:9:2. It joins the earlier
    // goods under the same key 0.
    reply("3_0", {{"t", 17}, {"c", 0}, {"l", {{{"i", 3}, {"rcid", 9}, {"n", 2}}}}});
    reply("3_0", {{"t", 17}, {"c", 5}});
    EXPECT_EQ(updates.getServerMaterialValue(0),
              MaterialCommonData::parseStrToArray("15:4:1#17:9:2"));
    // The first call took the goods away. Key 5 came without a list and has nothing to give.
    EXPECT_FALSE(updates.getServerMaterialValue(0));
    EXPECT_FALSE(updates.getServerMaterialValue(5));

    for (const int key : {0, 2}) {
        reply("3_1",
              {{"c", key}, {"t", 8}, {"l", {{{"i", 1}, {"r", 11}}, {{"i", 99}, {"r", -5}}}}});
    }
    int done = 0;
    Gain::showFailMsgWithArray(updates.getMaterialFailDatas(0), [&] { ++done; });
    Gain::showFailMsgWithArray(updates.getMaterialFailDatas(2), [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_THAT(textsShown(), Contains("主人，你的金币超过每日获得上限。你的。"));
}

TEST_F(Materials, ThePopUpShowsOnlyGainsAndOnlyOnce) {
    int closed = 0;
    push(MaterialType::ITEM, {{5, -1}}, 1);
    Gain::showBonus(1, [&] { ++closed; });
    EXPECT_THAT(textsShown(), IsEmpty());

    push(MaterialType::MONEY, {{2, -3}, {1, 100}}, 2);
    for (int i = 0; i < 2; ++i) Gain::showBonus(2, [&] { ++closed; });
    // The second call finds the goods already taken, and the loss of 2 gets no line, so one
    // quantity is on screen.
    EXPECT_THAT(textsShown(), Contains(StartsWith("X")).Times(1));
    wait(1s);
    tap(*scene().seek("material_container"));
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(textsShown(), IsEmpty());
}

TEST_F(Materials, AUseNeedsAHoldingAndShowsItsRefusal) {
    load(items, {{5, 3}});
    std::vector<std::optional<int>> results;
    const auto note = [&](nxq::View reply) { results.push_back(reply["r"].integer()); };
    // Item 6 is not held: no command is sent, and the callback gets a reply without "r", noted as
    // nullopt.
    items.useMaterial(6, 1, {11}, note);
    items.useMaterial(5, 2, {11}, note);
    expectSent("3_1_0", {{"t", 4}, {"id", 5}, {"n", 2}, {"ext", {11}}});
    reply("3_1_0", {{"r", 23}, {"$", "1-23"}});
    EXPECT_THAT(results, ElementsAre(std::nullopt, 23));
    EXPECT_THAT(textsShown(), Contains("数量不足"));
}

TEST_F(Materials, ListsComeGroupedInTheOrderAskedFor) {
    std::optional<Amounts> list;
    load(items, {{6, 1}, {759, 1}, {31, 1}, {5, 1}});
    items.getMyItemsByType(into(list), {ItemType::EVO_ITEM, ItemType::PET_ITEM});
    // The type asked for first comes first, so 31 leads. Within a type the loaded order stays, 6
    // before 5, and 759 has neither type.
    EXPECT_EQ(list, (Amounts{{31, 1}, {6, 1}, {5, 1}}));

    auto& stones = GuardStoneService::getInstance();
    load(stones, {{1, 1}, {7, 1}, {126, 1}});
    stones.getUserGuardStoneByAddType(into(list), {1, 2});
    EXPECT_EQ(list, (Amounts{{126, 1}, {1, 1}}));
}

TEST_F(Materials, StarGodsAreLoadedAnewForTheLatestCaller) {
    auto& gods = StarGodService::getInstance();
    std::optional<Amounts> first, second;
    gods.getUserMaterialList(into(first));
    reply("2_4_A");
    EXPECT_EQ(first, Amounts());
    EXPECT_FALSE(gods.isLoaded());

    first.reset();
    gods.getUserMaterialList(into(first));
    gods.getUserMaterialList(into(second));
    reply("2_4_A", {{"sgl", {{{"id", 70}, {"di", 4}}, {{"id", 71}, {"di", 28}}}}});
    // The later call took the place of the first, whose callback never ran. The holding goes by
    // "di", not "id", with a quantity of 1, and 28 is left out.
    EXPECT_FALSE(first);
    EXPECT_EQ(second, (Amounts{{4, 1}}));
    EXPECT_TRUE(gods.isLoaded());
}

TEST_F(Materials, TheLoadOfAllKindsIsAskedForOnce) {
    LoadMaterialService all;
    all.onStart();
    expectSent("3_100");
    // The reply is keyed by the type as text, and later calls read from it without another
    // command.
    reply("3_100", {{"8", rows({{1, 50}})}});

    std::optional<int> gold;
    all.getMaterialsByType(8, [&](nxq::View money) { gold = money.at(0)["n"].integer(); });
    EXPECT_EQ(gold, 50);
}

}  // namespace
