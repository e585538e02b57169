// The race types as the battle sees them: which one dominates a fighter, and how hard each hits
// the others.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "foundation/resource/DataTable.h"

namespace battle {

enum class RaceTypePriority { NORMAL = 1, GOD = 2 };

inline constexpr std::array GOD_RACE_TYPES{21, 22, 23, 24, 25};

struct RaceTypeDefine {
    static RaceTypeDefine parseDefine(const DataTable::Row& row);

    /// Of an attack by this type on that one; 1 for a type that the table lacks.
    double getRestraintCoefficientById(int raceTypeId) const;
    double getRestraintCoefficientByType(const RaceTypeDefine& target) const {
        return getRestraintCoefficientById(target.id);
    }

    int id = 0;
    std::string name;
    RaceTypePriority priority = RaceTypePriority::NORMAL;
    std::vector<double> restraintCoefficients;
};

class RaceTypeConfigXML : public engine::Singleton<RaceTypeConfigXML> {
public:
    RaceTypeConfigXML();

    const RaceTypeDefine* getRaceTypeDefineById(int id) const;

    /// A hit with a coefficient up to this one shows as "弱效".
    double weakEffRestraintCoeff() const { return _weak; }
    /// A hit with a coefficient from this one up shows as "强效".
    double strongEffRestraintCoeff() const { return _strong; }

private:
    std::map<int, RaceTypeDefine> _raceTypes;
    // What holds when the table lacks a row.
    double _weak = 0.7;
    double _strong = 1.5;
};

}  // namespace battle
