/*
 * Reads the use rules once, at construction, into a map keyed by type and id, and answers look-ups
 * from it.
 */
#include "features/material/MaterialUseService.h"

#include "foundation/resource/DataTable.h"

namespace material {

MaterialUseService::MaterialUseService() {
    DataTable::forEachRow("data/item_uses.tsv", [this](const DataTable::Row& row) {
        const MaterialUseDefine rule{row.integer("type"), row.integer("id"),
                                     UseType{row.integer("useType")}, row.number("useParam")};
        // An enum can be made from any integer, so the range is tested here: 1 to 5 pass, 0 and 6
        // fail.
        if (rule.useType < UseType::EXP_FRUIT || rule.useType > UseType::FORGET_ITEM) {
            row.fail("unknown use type");
        }
        // A later row for the same type and id replaces the earlier one.
        _rules.insert_or_assign({rule.materialType, rule.id}, rule);
    });
}

std::optional<MaterialUseDefine> MaterialUseService::getMaterialUseDefine(int materialType,
                                                                          int id) const {
    const auto found = _rules.find({materialType, id});
    return found == _rules.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace material
