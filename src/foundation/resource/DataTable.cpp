/*
 * Reads a table from the resources and hands its rows to a callback, logging table errors on the
 * way.
 */
#include "foundation/resource/DataTable.h"

#include "engine/Files.h"
#include "foundation/util/log.h"

namespace {

void logFailure(const std::function<void()>& step) {
    try {
        step();
    } catch (const nxq::TableError& error) {
        util::log::error(error.what());
    }
}

}  // namespace

void DataTable::forEachRow(std::string_view name, const std::function<void(const Row&)>& read) {
    const auto text = engine::Files::getInstance().readResource(name);
    if (!text) return util::log::error("cannot read the table", name);

    logFailure([&] {
        // The inner call loses only the row that fails; an error from parseTable itself reaches
        // the outer one.
        for (const Row& row : nxq::parseTable(name, *text)) logFailure([&] { read(row); });
    });
}
