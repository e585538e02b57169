// A formation as the server describes it: who stands where, its level and its hero skill.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "native/Value.h"

namespace tactic {

constexpr int POSITION_COUNT = 9;
/// A position that the formation does not open. Only a summoned pet may stand there.
constexpr int CLOSED = -1;
constexpr int EMPTY = 0;

/// `CLOSED`, `EMPTY` or a pet's id for each of the positions 1 to 9.
using Positions = std::array<int, POSITION_COUNT>;

/// Reads "0#-1#1001#...". A value that is missing or no number counts as closed.
Positions parsePositions(std::string_view ps);
std::string joinPositions(const Positions& positions);

struct FormationRecord {
    static FormationRecord parse(nxq::View record);

    /// The kind of formation, 1 to 9.
    int id = 0;
    int lv = 0;
    std::string ps;
    /// The hero skill; 0 for none.
    int hs = 0;
};

struct FormationData {
    static FormationData parse(nxq::View reply);

    /// Null when the player has no such formation.
    const FormationRecord* find(int id) const;
    const FormationRecord* current() const { return find(cfid); }

    std::vector<FormationRecord> fl;
    /// The id of the current formation.
    int cfid = 0;
};

class TacticFormation {
public:
    explicit TacticFormation(FormationRecord record);

    int getHeroSkill() const { return _record.hs; }
    int getLevel() const { return _record.lv; }
    int getId() const { return _record.id; }
    /// The positions that are not closed, a summoned pet's among them.
    int getCapacity() const;
    /// Positions count from 1.
    int getPetIdByPosition(int position) const;

private:
    FormationRecord _record;
    Positions _positions;
};

}  // namespace tactic
