// A vertical list of equal rows, of which only those in sight exist.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// Filled from the top. It is empty until the first `reloadData`.
class TableView : public ScrollView {
public:
    struct Source {
        float rowHeight = 0;
        /// Asked at each reload.
        std::function<std::size_t()> countRows;
        /// Fills a row, counted from 0, that has come into sight. The node is as wide as the table
        /// and has no children; it may have been another row before.
        std::function<void(Node& row, std::size_t index)> fillRow;
    };

    TableView(Size size, Source source);

    /// Builds the rows anew, goes to the top and tells the scroll listener at once.
    void reloadData();
    std::size_t getRowCount() const { return _rowCount; }
    /// Null for a row that is out of sight.
    Node* getRow(std::size_t index) const;

    float getInnerLength() const override;

protected:
    void arrange() override;

private:
    void retireRowsOutside(std::size_t first, std::size_t end);
    NodePtr takeRow();

    Source _source;
    std::size_t _rowCount = 0;
    std::map<std::size_t, NodePtr> _rows;
    std::vector<NodePtr> _spareRows;
};

}  // namespace engine
