// Reads a catalogue of game content ("data/pets.tsv") from the app's resources.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "native/Table.h"

/// Nothing is thrown: a missing file or a bad row is logged with its place and left out.
struct DataTable {
    using Row = nxq::Row;

    static void forEachRow(std::string_view name, const std::function<void(const Row&)>& read);

    /// The records that `parse` makes of the rows, in the file's order.
    template <class Parse>
    static auto load(std::string_view name, Parse parse) {
        std::vector<std::invoke_result_t<Parse, const Row&>> records;
        forEachRow(name, [&](const Row& row) { records.push_back(parse(row)); });
        return records;
    }
};
