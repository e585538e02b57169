/*
 * Drives the pack's panels through the scene: a test opens a panel, feeds it server replies, taps
 * named nodes, and checks what was sent and what the nodes show. The helpers build the replies,
 * and the panels turn them into tiles and labels. The fixture holds the current panel, and its
 * lookups by name search that panel alone, so a dialog opened on top has to be sought from the
 * scene. Messages sent while opening must be taken before a check that nothing was sent.
 */
#include <algorithm>
#include <numeric>

#include <fmt/ranges.h>

#include "engine/text/Label.h"
#include "features/pack/view/PackPanel.h"
#include "features/pack/view/equip/EquipPanel.h"
#include "features/pack/view/profile/tabs.h"
#include "features/pack/view/storage/PetProfilePanel.h"
#include "features/pack/view/storage/StoragePanel.h"
#include "features/pack/view/storage/StoragePetView.h"
#include "features/pack/view/storage/pickers.h"
#include "features/pet/PetService.h"
#include "foundation/dialog/modal.h"
#include "tests/support/ServiceTest.h"

using namespace pack;
using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Ids = std::vector<int>;

// The level equals the id, so the text of the level label tells which pet is selected.
nxq::Value record(int id) {
    return {{"id", id}, {"r", 1}, {"gt", 0}, {"lv", id}, {"chp", 5}};
}

// Starts from pet 50 and lets the given fields replace or extend that record, so a test names just
// what matters to it.
pet::PetPtr petWith(const nxq::Value& fields) {
    nxq::Value all = record(50);
    all.update(fields);
    return pet::Pet::parse(all);
}

// Searches the whole tree and matches part of a label's text. Opacity is not looked at, so hidden
// labels count too.
bool showsText(const Node& node, std::string_view part) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (label && label->getString().find(part) != std::string::npos) return true;
    return std::ranges::any_of(node.getChildren(),
                               [part](const auto& child) { return showsText(*child, part); });
}

Ids upTo(int last) {
    Ids ids(last);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

// The order and the records are separate so that a push can name pets without sending them again:
// packOf({2, 3}, {}) gives the order "2#3" and no records.
nxq::Value packOf(const Ids& order, const Ids& records) {
    nxq::Value pets = nxq::Value::array();
    for (const int id : records) pets.push_back(record(id));
    return {{"pps", fmt::format("{}", fmt::join(order, "#"))}, {"ppc", 30}, {"pl", pets}};
}

struct Screens : ServiceTest {
    // Replaces the panel held before, so node() and text() look in the new one from here on.
    template <class P, class... Args>
    void open(Args... args) {
        modal::create(panel = engine::create<P>(args...));
    }

    // Drops the messages sent so far at the end, so that later checks see just what the test
    // itself causes.
    void openPack(const Ids& ids) {
        open<PackPanel>();
        reply("2_1_10", packOf(ids, ids));
        reply("2_2_10", {{"fl", nxq::Value::array()}});
        takeSent();
    }

    // The name must exist in the current panel, since the pointer is dereferenced. Where a node
    // may be absent, the tests call panel->seek.
    Node& node(std::string_view name) const { return *panel->seek(name); }

    std::string text(std::string_view name) const {
        return dynamic_cast<engine::Label&>(node(name)).getString();
    }

    // Gives the ids in child order, which the tests compare with the pack order. A child that is
    // not a PetView makes the cast throw.
    Ids tiles() const {
        Ids ids;
        for (const auto& tile : node("listview").getChildren()) {
            ids.push_back(dynamic_cast<PetView&>(*tile).getPet()->getId());
        }
        return ids;
    }

    engine::NodePtr panel;
};

TEST_F(Screens, APushRemovesTheRightTilesAndAnEmptyPackIsBlank) {
    openPack({1, 2, 3, 4});
    EXPECT_EQ(dynamic_cast<engine::LoadingBar&>(node("hp")).getPercent(), 0) << "without a maximum";
    // Pets 1 and 4 go because the order no longer names them; the details then show pet 2, now the
    // first.
    reply("2_1_2", packOf({2, 3}, {}));
    EXPECT_THAT(tiles(), ElementsAre(2, 3));
    EXPECT_EQ(text("level"), "2");

    reply("2_1_2", packOf({2}, {}));
    tap(node("ruku"));
    EXPECT_THAT(takeSent(), IsEmpty()) << "the last pet stays";

    // With no pet left the buttons have nothing to act on and must send nothing. Pet 9 then has to
    // fill the blank panel again.
    reply("2_1_2", packOf({}, {}));
    EXPECT_EQ(text("level"), "");
    EXPECT_THAT(node("raceType").getChildren(), IsEmpty());
    for (const auto* button : {"gengsui", "ruku", "exercise"}) tap(node(button));
    tap(node("skill").child("profile"));
    EXPECT_THAT(takeSent(), IsEmpty());

    reply("2_1_2", packOf({9}, {9}));
    EXPECT_EQ(text("level"), "9");
}

TEST_F(Screens, ATileTapMayEndButNotBeginWhereTheListHidesTheTile) {
    openPack(upTo(9));
    const Node& list = node("listview");
    const engine::Vec2 edge = list.convertToWorldSpace({list.getContentSize().width, 0});
    const auto& tiles = list.getChildren();
    // Finds a tile whose pet node covers points 5 units to either side of the list's right edge,
    // so that it is partly hidden there.
    const auto crossing = std::ranges::find_if(tiles, [&](const auto& tile) {
        const Node& pet = *tile->seek("pet");
        return pet.contains({edge.x - 5, pet.convertToWorldSpace({0, 60}).y}) &&
               pet.contains({edge.x + 5, pet.convertToWorldSpace({0, 60}).y});
    });
    ASSERT_NE(crossing, tiles.end()) << "no tile crosses the list's right edge";
    ASSERT_NE(crossing, tiles.begin());
    const auto idOf = [](const auto& tile) {
        return std::to_string(dynamic_cast<PetView&>(*tile).getPet()->getId());
    };
    const float y = (*crossing)->seek("pet")->convertToWorldSpace({0, 60}).y;
    // From just inside the edge to just outside it, and from the hidden part on.
    const struct {
        float begin;
        bool selects;
    } cases[] = {{-5, true}, {5, false}};
    for (const auto& each : cases) {
        // Selects the first tile again, so that a drag without effect leaves a known level to
        // compare with.
        tap(*tiles.front()->seek("pet"));
        // With begin at -5 the drag runs from 5 inside the edge to 5 outside and selects; with 5
        // it runs from 5 to 15 outside and does not.
        drag({edge.x + each.begin, y}, {edge.x + each.begin + 10, y});
        EXPECT_EQ(text("level"), idOf(each.selects ? *crossing : tiles.front()))
            << "begun " << each.begin << " px from the edge";
    }
}

TEST_F(Screens, ChangesBeyondTheTwentyTilesLeaveThemAlone) {
    openPack(upTo(25));
    // Pet 26 joins, then 23 to 26 leave, which is past the 20 tiles made for the 25 pets.
    reply("2_1_2", packOf(upTo(26), {26}));
    reply("2_1_2", packOf(upTo(22), {}));
    EXPECT_EQ(tiles(), upTo(20));

    Ids order = upTo(22);
    order.insert(order.begin(), 40);
    // An arrival at the front does get a tile, and none is dropped at the end to make up for it,
    // so 20 become 21.
    reply("2_1_2", packOf(order, {40}));
    EXPECT_THAT(tiles(), SizeIs(21));
    EXPECT_EQ(text("level"), "40");
}

TEST_F(Screens, TakingOutLoadsThePackFirstAndARefusalKeepsTheCard) {
    open<PetProfilePanel>(petWith({{"id", 50}}), true);
    tap(node("chuku"));
    expectSent("2_1_10");
    // A capacity of 2 with two pets leaves no room, so no move may be sent until a pet to give up
    // is chosen.
    nxq::Value full = packOf({1, 2}, {1, 2});
    full["ppc"] = 2;
    reply("2_1_10", full);
    EXPECT_THAT(takeSent(), IsEmpty());

    // The second box holds pet 2, whose place pet 50 takes: "1#2" becomes "1#50".
    tap(*scene().seek("box2"));
    expectSent("2_1_11", {{"pps", "1#50"}});
    reply("2_1_11", {{"r", 0}});
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(modal::loadingCount(), 0);
}

TEST_F(Screens, TheProfileBearsUnknownStarGodsAndStones) {
    // The first three slots are odd in different ways, with letters in the second and 999 in the
    // third. The slot 4:3 comes fourth, past the three icons.
    const auto odd = petWith({{"sgs", "28:1#x:y#4:999#4:3"}, {"gs", 9999}});
    open<StarGodPanel>(odd);
    for (const auto* slot : {"icon1", "icon2", "icon3"}) {
        EXPECT_THAT(node(slot).getChildren(), SizeIs(1)) << slot;
    }
    open<PropertyPanel>(odd);
    for (int property = 1; property <= 8; ++property) {
        EXPECT_EQ(text(fmt::format("g{}", property)), "-");
        EXPECT_EQ(text(fmt::format("s{}", property)), "-") << "a fourth slot counts for nothing";
    }

    open<EquipPanel>(odd);
    const nxq::Value stone{{"i", 1}, {"n", 2}};
    reply("3_101", {{"data", nxq::Value::array({stone})}});
    // The one stone does not pass this filter, so the node for an empty list shows until the full
    // list is back.
    tap(node("cf"));
    EXPECT_EQ(node("empty").getOpacity(), 255);
    tap(node("all"));
    EXPECT_EQ(node("empty").getOpacity(), 0);
    tap(node("item").child("equip"));
    EXPECT_EQ(dynamic_cast<engine::Label&>(*scene().seek("oldname")).getString(), "");
}

TEST_F(Screens, BothStarGodTabsReadASlotAsWritten) {
    // The effect table knows neither: the property tab shows nothing, nor may the star-god tab.
    for (const auto& [slot, namesGod] : {std::pair{"04:3", false}, {"4:03", true}}) {
        const auto pet = petWith({{"sgs", fmt::format("{}#0#-1", slot)}});
        open<StarGodPanel>(pet);
        tap(node("icon1"));
        // The search covers the whole scene, so text in a dialog opened by the tap is found too.
        EXPECT_FALSE(showsText(scene(), "200")) << slot;
        EXPECT_EQ(showsText(scene(), "战星"), namesGod) << slot;
        open<PropertyPanel>(pet);
        EXPECT_EQ(text("s2"), "-") << slot;
    }
}

TEST_F(Screens, TheSwapPickerFillsTheBoxesThatItHas) {
    pet::PetPtr chosen;
    open<SelectPanel>([&](const pet::PetPtr& pet) { chosen = pet; });
    // One pet more than there are boxes: pet 17 gets none, and that must not upset the filling of
    // the others.
    reply("2_1_10", packOf(upTo(17), upTo(17)));
    EXPECT_EQ(node("box16").getOpacity(), 255);
    EXPECT_EQ(panel->seek("box17"), nullptr);
    tap(node("box16"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->getId(), 16);
}

TEST_F(Screens, AStorageChangeKeepsTheFetchedPetsAndTheScrollWhereATapStartsAtTheTop) {
    nxq::Value normal = nxq::Value::array();
    for (const int id : upTo(30)) normal.push_back({{"id", id}, {"ri", 1}, {"lv", id}});
    open<StoragePanel>();
    reply("2_1_S", {{"es", nxq::Value::array()}, {"ns", normal}, {"rb", nxq::Value::array()}});
    takeSent();
    // Looks the cell up at each call, so no reference is held across a change of the storage.
    const auto cell = [this]() -> Node& { return node("box1").child("box"); };
    const auto percent = [this] {
        return dynamic_cast<engine::LoadingBar&>(node("gdt")).getPercent();
    };
    // The card is not part of the panel. It is found through its chuku button, whose parent also
    // holds the close button.
    const auto closeCard = [] { tap(scene().seek("chuku")->getParent()->child("close")); };

    tap(cell());
    expectSent("2_1_R", {{"pi", 1}});
    reply("2_1_R", {{"r", 1}, {"p", record(1)}});
    closeCard();
    // Takes pet 30 out of the storage, so the list changes while the fetched record of pet 1 has
    // to remain.
    reply("2_1_25", {{"plo", nxq::Value::array({{{"pi", 30}, {"pr", pet::RANK_NORMAL}}})}});
    tap(cell());
    EXPECT_THAT(takeSent(), IsEmpty()) << "the record is kept";
    closeCard();

    tap(node("dengji"));
    tap(node("dengji"));
    auto& grid = dynamic_cast<ui::Grid&>(node("grid"));
    // An offset of 0 is the end of the list, where the bar reads 100 percent, not the top.
    grid.setContentOffset({0, 0});
    EXPECT_EQ(percent(), 100);
    reply("2_1_25", {{"plo", nxq::Value::array({{{"pi", 29}, {"pr", pet::RANK_NORMAL}}})}});
    EXPECT_EQ(percent(), 100) << "a change keeps the place";
    tap(node("dengji"));
    EXPECT_EQ(percent(), 0) << "a tap starts at the top";
}

TEST_F(Screens, ARowOnItsOwnTakesSixPetsAtMost) {
    const std::vector pets(7, pet::PetStorageInfo::parseInfo(nxq::Value{{"ri", 1}}));
    EXPECT_EQ(engine::create<StoragePetItem>(pets, nullptr)->getCount(), 6U);
    // The span leaves one of the seven pets, so the second box stays hidden. The row goes straight
    // into panel, without a dialog, so that node() can search it.
    panel = engine::create<StoragePetItem>(std::span(pets).subspan(6), nullptr);
    EXPECT_EQ(node("box1").getOpacity(), 255);
    EXPECT_EQ(node("box2").getOpacity(), 0);
}

}  // namespace
