/*
 * Loads the race types and the two display thresholds in the constructor, and answers lookups from
 * memory after that. A row's coefficients form a list whose positions are the ids of the attacked
 * types, so their order in the data matters. An id without a row gives null.
 */
#include "features/battle/config/RaceTypeConfig.h"

#include "foundation/util/string.h"

namespace battle {

RaceTypeDefine RaceTypeDefine::parseDefine(const DataTable::Row& row) {
    const std::string_view coefficients = row.text("rcs");
    return {.id = row.integer("id"),
            .name = row.text("nm"),
            .priority = static_cast<RaceTypePriority>(row.integer("pri")),
            .restraintCoefficients = util::string::splitToInt(coefficients, ",")};
}

double RaceTypeDefine::getRestraintCoefficientById(int raceTypeId) const {
    // With 22 entries the list covers ids 0 to 21, and id 22 gives the neutral 1.
    const bool known = raceTypeId >= 0 && raceTypeId < std::ssize(restraintCoefficients);
    return known ? restraintCoefficients[raceTypeId] : 1;
}

RaceTypeConfigXML::RaceTypeConfigXML() {
    DataTable::forEachRow("data/restraints.tsv", [this](const DataTable::Row& row) {
        _raceTypes[row.integer("id")] = RaceTypeDefine::parseDefine(row);
    });
    DataTable::forEachRow("data/restraint_coefficients.tsv", [this](const DataTable::Row& row) {
        if (row.text("nm") == "强效") _strong = row.number("value");
        if (row.text("nm") == "弱效") _weak = row.number("value");
    });
}

const RaceTypeDefine* RaceTypeConfigXML::getRaceTypeDefineById(int id) const {
    const auto found = _raceTypes.find(id);
    return found == _raceTypes.end() ? nullptr : &found->second;
}

}  // namespace battle
