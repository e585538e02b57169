/*
 * Checks how a grid of recycled rows fills its cells, drives its scroll indicator and keeps its
 * offset over a reload.
 */
#include "foundation/ui/Grid.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Four rows of six are in sight.
struct Grid : EngineTest {
    // Declared before grid, whose constructor takes it.
    LoadingBar& indicator = scene().add<LoadingBar>("theme/scroll_track.png");
    ui::Grid& grid = scene().add<ui::Grid>(
        Size{748, 484}, indicator,
        ui::Grid::Cells{.rowLayout = "activity/pack/storage/item.csb",
                        .rowHeight = 121,
                        .columns = 6,
                        .cellPath = "item/box",
                        .fill = [](Node& cell, std::size_t i) { cell.setTag(int(i)); }});
};

TEST_F(Grid, ItsIndicatorShowsOnlyWhenItOverflowsAndReadsAHundredAtTheEnd) {
    grid.reload(24);
    EXPECT_EQ(indicator.getOpacity(), 0);
    // The 25th cell needs a fifth row: 5 * 121 = 605 exceeds the height of 484.
    grid.reload(25);
    EXPECT_EQ(indicator.getOpacity(), 255);
    EXPECT_EQ(indicator.getPercent(), 0);
    EXPECT_EQ(grid.getCell(24), nullptr);

    // Offset 0 is the end of the list; the top lies at 484 - 605 = -121.
    grid.setContentOffset({0, 0});
    EXPECT_EQ(indicator.getPercent(), 100);
    EXPECT_EQ(grid.getCell(24)->getTag(), 24);
    EXPECT_EQ(grid.seek("box1")->getOpacity(), 255);
    // The last row holds one cell, so its other boxes are made transparent.
    EXPECT_EQ(grid.getRow(4)->seek("box2")->getOpacity(), 0);
}

TEST_F(Grid, ItReturnsToItsOffsetOnlyWhileTheRowsReachThatFar) {
    grid.reload(60);
    grid.setContentOffset({0, -200});
    grid.reloadInPlace(54);
    EXPECT_EQ(grid.getContentOffset().y, -200);
    // Five rows reach only from -121 to 0, so -200 is given up for the top.
    grid.reloadInPlace(30);
    EXPECT_EQ(indicator.getPercent(), 0);
}

}  // namespace
