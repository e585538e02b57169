// A scrolling grid of equal cells with its scroll indicator, as the bags and the storage show it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/TableView.h"

namespace ui {

/// Makes a `scroll-bar` of the theme read 0 at the view's start and 100 at its end, and makes it
/// transparent while there is nothing to scroll.
void updateScrollIndicator(engine::LoadingBar& indicator, const engine::ScrollView& view);

/// Only the rows in sight exist, so keep what a cell shows, never the cell. It is empty until the
/// first `reload`.
///
///     _grid = &container.add<ui::Grid>(container.getContentSize(), bar, ui::Grid::Cells{...});
class Grid : public engine::TableView {
public:
    struct Cells {
        /// The layout of one row.
        std::string_view rowLayout;
        float rowHeight = 0;
        std::size_t columns = 1;
        /// The path of a cell in that layout, which the column's number follows when there are
        /// several: "item/box" for "item/box1" and so on.
        std::string_view cellPath;
        /// Fills a fresh cell with an entry, counted from 0. The cell has been made opaque; those
        /// beyond the last entry keep the layout's look.
        std::function<void(engine::Node& cell, std::size_t index)> fill;
        /// See `reloadInPlace`. The grid's height by default.
        std::optional<float> restoreThreshold{};
    };

    Grid(engine::Size size, engine::LoadingBar& indicator, Cells cells);

    /// Shows that many entries, from the top.
    void reload(std::size_t count);
    /// The same for a change of the data: it returns to its former offset, provided that more than
    /// the threshold of the new content then lies above the grid's bottom edge.
    void reloadInPlace(std::size_t count);

    /// Null for an entry that is out of sight.
    engine::Node* getCell(std::size_t index) const;

private:
    void init() override;
    /// Also after a reload, which scrolls.
    void scrollViewDidScroll();
    void fillRow(engine::Node& row, std::size_t rowIndex) const;
    engine::Node& cellOf(const engine::Node& row, std::size_t column) const;

    engine::LoadingBar& _indicator;
    Cells _cells;
    std::size_t _count = 0;
};

}  // namespace ui
