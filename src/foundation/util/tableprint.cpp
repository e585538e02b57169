#include "foundation/util/tableprint.h"

#include <fmt/format.h>

#include "foundation/util/log.h"

namespace util::tableprint {
namespace {

std::string textOf(const nxq::Value& value) {
    return log::Item(value).text.value_or("nil");
}

void printEntries(const nxq::Value& table, const std::string& indent) {
    int position = 0;
    for (const auto& entry : table.items()) {
        const std::string key = table.is_array() ? std::to_string(++position) : entry.key();
        const std::string head = fmt::format("{}[\"{}\"] = ", indent, key);
        const nxq::Value& value = entry.value();
        if (value.is_structured()) {
            if (table.is_object()) log::debug(head);
            info(value, indent);
        } else {
            const std::string_view quote = value.is_string() ? "\"" : "";
            log::debug(fmt::format("{0}{1}{2}{1},", head, quote, textOf(value)));
        }
    }
}

}  // namespace

void info(nxq::View value, const std::string& indent) {
    if (!value.present()) log::debug("core.print data is nil");
    log::debug(indent + "{");
    if (const nxq::Value raw = value.raw(); raw.is_structured()) {
        printEntries(raw, indent + " ");
    } else {
        log::debug(indent + " " + textOf(raw));
    }
    log::debug(indent + "},");
}

}  // namespace util::tableprint
