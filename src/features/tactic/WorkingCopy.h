// A formation while it is edited: where pets may go, and how the summoned pet and the hero skill
// follow the members. A place is a position counted from 0.
#pragma once

#include <optional>
#include <vector>

#include "features/tactic/Formation.h"
#include "features/tactic/Roster.h"

namespace tactic {

class WorkingCopy {
public:
    WorkingCopy(FormationRecord record, Roster roster);

    const FormationRecord& getRecord() const { return _record; }
    const Positions& getPositions() const { return _positions; }
    const Roster& getRoster() const { return _roster; }
    std::optional<int> placeOf(int value) const;

    /// Makes the first summoned pet on the grid the current one, unless there is one.
    void adoptSummonedPet();

    bool accepts(int place, int petId) const;
    /// Does nothing where the place does not accept the pet.
    void drop(int petId, int place);
    /// Does nothing for a summoned pet.
    void takeOut(int petId);

    /// The members' skills other than the working one, once for each pet that has it.
    std::vector<int> getHeroSkillChoices() const;
    void chooseHeroSkill(int id) { _record.hs = id; }

    /// The members' summoned pets, the current one among them.
    pet::PetList getSummonChoices() const;
    void chooseSummonedPet(int petId);

private:
    void put(int place, int value);
    void onMembersChanged();
    void updateSummonedPet();
    void updateHeroSkill();
    void dismissSummonedPet();
    void summon(int petId, std::optional<int> place);

    FormationRecord _record;
    Roster _roster;
    Positions _positions;
    std::optional<int> _summonedId;
};

/// Sends the formations that differ from the stored ones, and makes the selected one current.
void saveFormations(FormationData edited);

}  // namespace tactic
