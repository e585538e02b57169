#include "native/Table.h"

#include <algorithm>

#include <fmt/format.h>

#include "native/Value.h"

namespace nxq {
namespace {

/// Takes the text up to the separator, and the separator, off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::string_view piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::vector<std::string> cellsOf(std::string_view line) {
    std::vector<std::string> cells;
    while (!line.empty()) cells.emplace_back(takeUntil(line, '\t'));
    return cells;
}

}  // namespace

const std::string& Row::text(std::string_view column) const {
    const auto& columns = _header->columns;
    const auto found = std::ranges::find(columns, column);
    if (found == columns.end()) fail(fmt::format("there is no column \"{}\"", column));
    return _cells[found - columns.begin()];
}

template <class T>
T Row::whole(std::string_view column) const {
    const double value = number(column);
    const auto result = toInteger<T>(value);
    if (result && static_cast<double>(*result) == value) return *result;
    fail(fmt::format("{} is \"{}\", not a whole number in range", column, text(column)));
}

int Row::integer(std::string_view column) const {
    return whole<int>(column);
}

std::int64_t Row::int64(std::string_view column) const {
    return whole<std::int64_t>(column);
}

double Row::number(std::string_view column) const {
    if (const auto value = parseNumber(text(column))) return *value;
    fail(fmt::format("{} is \"{}\", not a number", column, text(column)));
}

void Row::fail(std::string_view reason) const {
    throw TableError(fmt::format("{}:{}: {}", _header->file, _line, reason));
}

std::vector<Row> parseTable(std::string_view file, std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());

    std::shared_ptr<const Row::Header> header;
    std::vector<Row> rows;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = takeUntil(text, '\n');
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        if (!header) {
            header = std::make_shared<Row::Header>(Row::Header{std::string(file), cellsOf(line)});
            continue;
        }
        Row& row = rows.emplace_back();
        row._header = header;
        row._cells = cellsOf(line);
        row._line = number;
        if (row._cells.size() > header->columns.size()) row.fail("more cells than columns");
        row._cells.resize(header->columns.size());
    }
    return rows;
}

}  // namespace nxq
