/*
 * Lays entries out as equal cells in the rows of a table view, which asks back through two
 * callbacks for the number of rows and for the content of each row. Both callbacks read the stored
 * count, so `reload` sets it before it calls `reloadData`. Start-up and scrolling share one update
 * of the indicator.
 */
#include "foundation/ui/Grid.h"

#include <cmath>
#include <string>

#include "engine/layout/Layout.h"

namespace ui {

using engine::Node;

namespace {

constexpr std::string_view ROW_NAME = "row";

}  // namespace

void updateScrollIndicator(engine::LoadingBar& indicator, const engine::ScrollView& view) {
    const float overflow = view.getOverflow();
    indicator.setOpacity(overflow > 0 ? 255 : 0);
    if (overflow <= 0) return;

    // The share of the way still ahead; the return above keeps the overflow from being zero here.
    // With an overflow of 200 and an offset of -150 it is 0.75, so the bar reads 25, and a thumb
    // of 20 in a bar of 100 is placed at 10 + 0.75 * 80 = 70.
    const float ahead = std::abs(view.getContentOffset().y / overflow);
    indicator.setPercent(100 - ahead * 100);
    if (Node* thumb = indicator.getChildByName("thumb")) {
        const float length = thumb->getContentSize().height;
        thumb->setPositionY(length / 2 + ahead * (indicator.getContentSize().height - length));
    }
}

// The base is built before the members, so `cells.rowHeight` is read before `cells` is moved from.
// Rows are rounded up: 10 entries in 4 columns give (10 + 3) / 4 = 3 rows. `columns` must be at
// least 1, as it is a divisor.
Grid::Grid(engine::Size size, engine::LoadingBar& indicator, Cells cells)
    : TableView(size,
                {.rowHeight = cells.rowHeight,
                 .countRows = [this] { return (_count + _cells.columns - 1) / _cells.columns; },
                 .fillRow = [this](Node& row, std::size_t index) { fillRow(row, index); }}),
      _indicator(indicator),
      _cells(std::move(cells)) {}

void Grid::init() {
    TableView::init();
    setName("grid");
    setScrollListener([this](auto&, auto) { scrollViewDidScroll(); });
    scrollViewDidScroll();
}

void Grid::scrollViewDidScroll() {
    updateScrollIndicator(_indicator, *this);
}

void Grid::reload(std::size_t count) {
    _count = count;
    reloadData();
}

void Grid::reloadInPlace(std::size_t count) {
    const bool hadRows = getRowCount() > 0;
    // Taken before the reload, which goes back to the top. With an inner length of 1000, an offset
    // of -300 and a threshold of 600, 700 is left and the offset returns; with a length of 800,
    // 500 is left and the grid stays at the top.
    const engine::Vec2 offset = getContentOffset();
    reload(count);
    const float threshold = _cells.restoreThreshold.value_or(getContentSize().height);
    if (hadRows && getInnerLength() + offset.y > threshold) setContentOffset(offset);
}

Node* Grid::getCell(std::size_t index) const {
    // The count is checked first, because the last row may hold cells that have no entry.
    const Node* row = index < _count ? getRow(index / _cells.columns) : nullptr;
    return row ? &cellOf(*row, index % _cells.columns) : nullptr;
}

void Grid::fillRow(Node& row, std::size_t rowIndex) const {
    row.addChild(engine::Layout::require(_cells.rowLayout)).setName(std::string(ROW_NAME));
    const std::size_t first = rowIndex * _cells.columns;
    // The last row may be short: of 10 entries in 4 columns, row 2 fills 8 and 9 and leaves its
    // other two cells alone.
    for (std::size_t index = first; index < std::min(first + _cells.columns, _count); ++index) {
        Node& cell = cellOf(row, index - first);
        cell.setOpacity(255);
        _cells.fill(cell, index);
    }
}

Node& Grid::cellOf(const Node& row, std::size_t column) const {
    std::string path(_cells.cellPath);
    if (_cells.columns > 1) path += std::to_string(column + 1);
    return row.child(ROW_NAME).child(path);
}

}  // namespace ui
