// The format of the game's catalogues: tab-separated text with a header row. Empty lines and lines
// that begin with "#" are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nxq {

/// Its text begins with the file and the line.
struct TableError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Gives its cells by column name. An unknown column, or a cell that is not what was asked for,
/// throws a `TableError`. Cells missing at the end of a line are empty.
class Row {
public:
    const std::string& text(std::string_view column) const;
    int integer(std::string_view column) const;
    std::int64_t int64(std::string_view column) const;
    double number(std::string_view column) const;

    /// False for an empty cell.
    bool has(std::string_view column) const { return !text(column).empty(); }

    /// Refuses the row for a reason of the reader's own.
    [[noreturn]] void fail(std::string_view reason) const;

private:
    struct Header {
        std::string file;
        std::vector<std::string> columns;
    };

    friend std::vector<Row> parseTable(std::string_view file, std::string_view text);

    template <class T>
    T whole(std::string_view column) const;

    std::shared_ptr<const Header> _header;
    std::vector<std::string> _cells;
    int _line = 0;
};

/// `file` only names the table in errors. Throws for a row with more cells than the header.
std::vector<Row> parseTable(std::string_view file, std::string_view text);

}  // namespace nxq
