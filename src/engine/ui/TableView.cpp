/*
 * Keeps nodes only for the rows in sight, in a map ordered by row number. The arrange that
 * ScrollView calls after each scroll and in each frame retires the rows that have left, then
 * places the visible ones and fills those that are new. Retired nodes wait in _spareRows, and
 * takeRow hands them out again before it creates more.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Errors.h"

namespace engine {

TableView::TableView(Size size, Source source) : ScrollView(size), _source(std::move(source)) {
    // arrange divides by this height.
    if (_source.rowHeight <= 0) throw std::invalid_argument("a table's rows need a height");
}

void TableView::reloadData() {
    // The empty range retires every row, so that the arrange within jumpTo fills the visible ones
    // afresh from the source.
    retireRowsOutside(0, 0);
    _rowCount = _source.countRows();
    jumpTo(0);
}

Node* TableView::getRow(std::size_t index) const {
    const auto found = _rows.find(index);
    return found == _rows.end() ? nullptr : found->second.get();
}

float TableView::getInnerLength() const {
    return static_cast<float>(_rowCount) * _source.rowHeight;
}

void TableView::arrange() {
    const Size view = getContentSize();
    const float height = _source.rowHeight;
    const float scrolled = getScrolled();
    const auto first = static_cast<std::size_t>(scrolled / height);
    // With rows of 50, a view of 120 and 70 scrolled, first is 1 and end is ceil(190 / 50) = 4:
    // rows 1 to 3 show at least in part.
    const auto end = static_cast<std::size_t>(std::ceil((scrolled + view.height) / height));
    retireRowsOutside(first, end);

    for (std::size_t index = first; index < std::min(end, _rowCount); ++index) {
        const auto [entry, fresh] = _rows.try_emplace(index);
        if (fresh) entry->second = takeRow();
        const NodePtr row = entry->second;
        row->setContentSize({view.width, height});
        row->setPosition({0, view.height + scrolled - static_cast<float>(index + 1) * height});
        if (!fresh) continue;
        addChild(row, static_cast<int>(index));
        callSafely(_source.fillRow, *row, index);
    }
}

void TableView::retireRowsOutside(std::size_t first, std::size_t end) {
    // The map is sorted, so once neither its first nor its last row lies outside the range, none
    // does.
    while (!_rows.empty()) {
        const auto outer = _rows.begin()->first < first ? _rows.begin() : std::prev(_rows.end());
        if (outer->first >= first && outer->first < end) return;
        const NodePtr row = _spareRows.emplace_back(std::move(_rows.extract(outer).mapped()));
        row->removeFromParent();
        row->removeAllChildren();
    }
}

NodePtr TableView::takeRow() {
    if (_spareRows.empty()) return create<Node>();
    NodePtr row = std::move(_spareRows.back());
    _spareRows.pop_back();

    // Its former use may have left a listener, or a press effect cut short.
    while (!row->getTouchListeners().empty()) {
        row->removeTouchListener(*row->getTouchListeners().back());
    }
    row->setScale(1);
    row->setOpacity(255);
    row->setVisible(true);
    return row;
}

}  // namespace engine
