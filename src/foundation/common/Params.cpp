/*
 * Stores and finds the untyped entries behind the typed calls of Params, with the recorded type
 * guarding the cast back.
 */
#include "foundation/common/Params.h"

#include <stdexcept>

#include <fmt/format.h>

const Params& Params::merge(const Params& other) const {
    // An entry of the same name is replaced. Only pointers are copied, so both tables share the
    // values.
    for (const auto& [name, entry] : *other._table) _table->insert_or_assign(name, entry);
    return *this;
}

void Params::store(std::string_view name, std::type_index type,
                   std::shared_ptr<const void> value) const {
    _table->insert_or_assign(std::string(name), Entry{type, std::move(value)});
}

std::shared_ptr<const void> Params::lookUp(std::string_view name, std::type_index type) const {
    const auto found = _table->find(name);
    if (found == _table->end()) return nullptr;
    // The match is exact: a value stored under a base class cannot be read through a key of a
    // derived one.
    if (found->second.type != type) {
        throw std::logic_error(fmt::format("the param \"{}\" has another type", name));
    }
    return found->second.value;
}

void Params::throwMissing(std::string_view name) {
    throw std::logic_error(fmt::format("the param \"{}\" is missing", name));
}
