/*
 * Drives list, table and plain scroll views with synthetic touches and waits, then checks
 * positions, offsets and callbacks. The y axis points up, so tall content starts at the offset
 * view height minus content height and ends at 0: ten rows of 100 in a view of 300 run from -700
 * to 0. Helpers put a view into the scene and move one finger over it, while the fixture's vectors
 * collect, in order, what the callbacks report during the test.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

template <class T = Node>
std::shared_ptr<T> sized(Size size, std::string name = {}) {
    auto node = create<T>();
    node->setContentSize(size);
    node->setName(std::move(name));
    return node;
}

class ScrollingTest : public EngineTest {
protected:
    /// 200 x 300 at the origin, with items 100 high.
    static ListView& addList(int items) {
        auto& list = scene().add<ListView>(Size{200, 300});
        for (int i = 0; i < items; ++i) list.pushBackItem(sized({200, 100}));
        return list;
    }

    /// 200 x 300 at the origin, with `rowCount` rows 100 high.
    TableView& addTable() {
        // A reused row must arrive emptied: the tagged child added here would otherwise still be
        // found at its next filling.
        const auto fill = [this](Node& row, std::size_t index) {
            EXPECT_TRUE(row.getChildren().empty());
            row.add<Node>().setTag(static_cast<int>(index));
            filled.push_back(index);
        };
        // The row count is read through the fixture, so a test changes rowCount and then calls
        // reloadData().
        auto& table = scene().add<TableView>(
            Size{200, 300}, TableView::Source{100, [this] { return rowCount; }, fill});
        table.setScrollListener(
            [this](ScrollView& view, ScrollEvent) { heard.push_back(view.getContentOffset().y); });
        table.reloadData();
        return table;
    }

    /// Rests at each point, so that nothing is flung.
    static void slide(Vec2 from, const std::vector<Vec2>& path) {
        auto& touches = TouchDispatcher::getInstance();
        touches.touchBegan(from);
        for (const Vec2 point : path) {
            touches.touchMoved(point);
            wait(0.5s);
        }
        // The path needs at least one point, since back() of an empty vector is undefined.
        touches.touchEnded(path.back());
        frame();
    }

    std::size_t rowCount = 10;
    std::vector<std::size_t> filled;
    std::vector<float> heard;
};

TEST_F(ScrollingTest, ListLinesItsItemsUpFromTheTopWhateverTheirAnchor) {
    auto& list = addList(0);
    list.setItemsMargin(10);
    list.pushBackItem(sized({200, 50}, "b"));
    list.pushBackItem(sized({200, 50}, "c"));
    // Inserted last but placed first, "a" pushes the others down: its bottom is 300 - 80 = 220,
    // that of "b" 220 - 10 - 50 = 160.
    list.insertItem(sized<Button>({120, 80}, "a"), 0);
    EXPECT_EQ(list.child("a").getBoundingBox(), (Rect{0, 220, 120, 80}));
    EXPECT_EQ(list.child("b").getBoundingBox(), (Rect{0, 160, 200, 50}));
    EXPECT_EQ(list.child("c").getBoundingBox(), (Rect{0, 100, 200, 50}));

    list.removeItem(1);
    list.setGravity(ListView::Gravity::CENTER);
    EXPECT_EQ(list.child("a").getBoundingBox().x, 40);
    EXPECT_EQ(list.child("c").getBoundingBox().y, 160);
}

TEST_F(ScrollingTest, ListFollowsTheFingerBetweenItsEnds) {
    auto& list = addList(10);
    list.setScrollListener(
        [&](ScrollView& view, ScrollEvent) { heard.push_back(view.getContentOffset().y); });
    // The list already rests at its start, -700, so pulling down by 50 changes nothing and adds no
    // entry to heard.
    slide({100, 100}, {{100, 50}});
    slide({100, 50}, {{100, 200}});
    EXPECT_EQ(list.getItem(0)->getPosition().y, 350);
    slide({100, 50}, {{100, 5000}});
    EXPECT_THAT(heard, ElementsAre(-550, 0));

    list.getItem(0)->removeFromParent();
    frame();
    EXPECT_EQ(list.getItem(8)->getPosition().y, 0);
}

TEST_F(ScrollingTest, FlingCoastsUntilItRestsOrIsCaught) {
    auto& list = addList(50);
    drag({100, 50}, {100, 250});
    const float released = list.getContentOffset().y;
    wait(3s);
    EXPECT_GT(list.getContentOffset().y, released + 100);
    EXPECT_FALSE(list.isScrolling());

    drag({100, 50}, {100, 250});
    wait(DOUBLE_TAP_TIME);
    const Vec2 caught = list.getContentOffset();
    tap(list);
    wait(1s);
    EXPECT_EQ(list.getContentOffset(), caught);
}

TEST_F(ScrollingTest, TimedScrollReachesAnEndThatMoves) {
    auto& list = addList(10);
    list.scrollToEnd(0.5s);
    wait(0.25s);
    EXPECT_THAT(list.getContentOffset().y, testing::AllOf(testing::Gt(-350), testing::Lt(0)));
    // Mid-scroll the content grows to 1100, which moves the start to -800, yet the running scroll
    // must still finish at 0.
    list.pushBackItem(sized({200, 100}));
    wait(0.3s);
    EXPECT_EQ(list.getContentOffset().y, 0);
    list.scrollToStart(0s);
    EXPECT_EQ(list.getContentOffset().y, -800);
}

TEST_F(ScrollingTest, ButtonInAListTakesTapsButNeitherDragsNorTapsOutOfSight) {
    auto& list = addList(0);
    list.setPosition({0, 200});
    std::vector<int> clicked;
    for (int i = 0; i < 5; ++i) {
        const auto button = sized<Button>({200, 100});
        button->setClickListener([&, i](Widget&) { clicked.push_back(i); });
        list.pushBackItem(button);
    }
    // The list covers y 200 to 500, so 350 lies on item 1, and so small a move still counts as a
    // tap.
    slide({100, 350}, {{103, 356}});
    // Item 3 lies at y 100 to 200, below the list's lower edge.
    tap(*list.getItem(3));
    slide({100, 350}, {{100, 390}});
    EXPECT_THAT(clicked, ElementsAre(1));
    // -200 + 40: had the first small move scrolled as well, this would be -154.
    EXPECT_EQ(list.getContentOffset().y, -160);
}

TEST_F(ScrollingTest, CellThatDoesNotSwallowKeepsItsTouchWhileTheListScrolls) {
    bool ended = false;
    TouchListener cell;
    cell.onBegan = [](const Touch&) { return true; };
    cell.onEnded = [&](const Touch&) { return ended = true; };
    auto& list = addList(10);
    list.getItem(1)->addTouchListener(cell);
    slide({100, 150}, {{100, 165}});
    EXPECT_TRUE(ended);
    EXPECT_EQ(list.getContentOffset().y, -685);
}

TEST_F(ScrollingTest, NestedListsEachKeepTheDragThatStartsAlongThem) {
    auto& list = addList(10);
    const auto row = create<ListView>(Size{200, 100}, Axis::HORIZONTAL);
    for (int i = 0; i < 5; ++i) row->pushBackItem(sized({100, 100}));
    list.insertItem(row, 1);

    // The first step goes 30 sideways and 5 up, so the row takes the drag and keeps it, although
    // the next step rises by 165.
    slide({150, 120}, {{120, 125}, {100, 290}});
    EXPECT_EQ(row->getContentOffset().x, -50);
    EXPECT_EQ(list.getContentOffset().y, -800);

    // Now 30 up against 5 sideways gives the drag to the outer list, which moves by 40 in all; the
    // later 135 sideways must not reach the row.
    slide({150, 120}, {{145, 150}, {10, 160}});
    EXPECT_EQ(row->getContentOffset().x, -50);
    EXPECT_EQ(list.getContentOffset().y, -760);
}

TEST_F(ScrollingTest, PlainViewMovesItsContainer) {
    auto& view = scene().add<ScrollView>(Size{200, 300});
    view.setInnerContainer(sized({200, 500}, "inner"));
    slide({100, 50}, {{100, 100}});
    EXPECT_EQ(view.child("inner").getPosition().y, -150);
}

TEST_F(ScrollingTest, TableBuildsOnlyRowsInSightAndReusesThem) {
    auto& table = addTable();
    EXPECT_THAT(filled, ElementsAre(0, 1, 2));
    const Node* first = table.getRow(0);

    // At offset -600 row 0 begins at y 300, just out of sight, so its node is free to become row
    // 3.
    slide({100, 50}, {{100, 150}});
    EXPECT_EQ(table.getRow(0), nullptr);
    EXPECT_EQ(table.getRow(3), first);
    // Going back by 30 shows parts of rows 0 and 3 at once, so a fourth node is needed and row 0
    // is filled again.
    slide({100, 150}, {{100, 120}});
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 0));
    EXPECT_EQ(table.getRow(3)->getBoundingBox(), (Rect{0, -30, 200, 100}));
    EXPECT_EQ(table.getChildren().size(), 4);
}

TEST_F(ScrollingTest, TableReportsReloadsAndOffsetsAtOnce) {
    auto& table = addTable();
    table.setContentOffset({0, -200});
    // Past the end, so it is clamped to 0.
    table.setContentOffset({0, 80});
    EXPECT_EQ(table.getRow(9)->getPosition().y, 0);
    // A reload returns to the top and reports even an unchanged offset, hence -700 twice.
    table.reloadData();
    table.reloadData();
    // Content shorter than the view gets a positive offset, 300 - 100 = 200, which keeps the row
    // at the top.
    rowCount = 1;
    table.reloadData();
    EXPECT_EQ(table.getRow(0)->getPosition().y, 200);
    rowCount = 0;
    table.reloadData();
    EXPECT_TRUE(table.getChildren().empty());
    EXPECT_THAT(heard, ElementsAre(-700, -200, 0, -700, -700, 200, 300));
}

TEST_F(ScrollingTest, ButtonInARowMayReloadItsTable) {
    auto& table = addTable();
    auto& button = table.getRow(1)->addChild(sized<Button>({50, 50}));
    button.setPosition({100, 50});
    // The reload replaces the rows while a button inside one of them is still handling its click.
    button.setClickListener([&](Widget&) {
        rowCount = 2;
        table.reloadData();
    });
    tap(button);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 0, 1));
}

}  // namespace
}  // namespace engine
