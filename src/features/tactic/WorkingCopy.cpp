/*
 * Applies the editor's moves to a copy of one formation. Every later write to the grid goes
 * through `put`, which also renews the record's text, and a change of members makes the summoned
 * pet and the hero skill be chosen again where they no longer fit. `saveFormations` compares the
 * edited records with the stored ones and sends what differs.
 */
#include "features/tactic/WorkingCopy.h"

#include "features/tactic/helper/data.h"

namespace tactic {

WorkingCopy::WorkingCopy(FormationRecord record, Roster roster)
    : _record(std::move(record)),
      _roster(std::move(roster)),
      _positions(parsePositions(_record.ps)) {}

// Also finds the first `CLOSED` or `EMPTY` place when given that value.
std::optional<int> WorkingCopy::placeOf(int value) const {
    const auto* found = std::ranges::find(_positions, value);
    if (found == _positions.end()) return std::nullopt;
    return static_cast<int>(found - _positions.begin());
}

void WorkingCopy::adoptSummonedPet() {
    for (const int value : _positions) {
        if (!_summonedId && _roster.isSummoned(value)) _summonedId = value;
    }
}

bool WorkingCopy::accepts(int place, int petId) const {
    const int value = _positions.at(place);
    // A summoned pet goes only where the formation is closed; a carried one goes on an open place,
    // empty or taken, but cannot push a summoned pet out.
    if (_roster.isSummoned(petId)) return value == CLOSED;
    return value != CLOSED && value != petId && !_roster.isSummoned(value);
}

void WorkingCopy::drop(int petId, int place) {
    if (!accepts(place, petId)) return;
    // Both values are read before `put` overwrites the grid, or the pet could be found at its new
    // place and the displaced one would be lost.
    const std::optional<int> from = placeOf(petId);
    const int displaced = _positions.at(place);
    put(place, petId);
    // A pet from outside the grid changes the members. A move within it only swaps: 1001 dragged
    // from place 0 onto 1002 at place 4 leaves 1002 at place 0, and a summoned pet leaves its old
    // place closed.
    if (!from) return onMembersChanged();
    // An id that is no known pet's goes no further.
    put(*from, displaced == CLOSED || _roster.find(displaced) ? displaced : EMPTY);
}

void WorkingCopy::takeOut(int petId) {
    const std::optional<int> place = placeOf(petId);
    if (!place || _roster.isSummoned(petId)) return;
    put(*place, EMPTY);
    onMembersChanged();
}

std::vector<int> WorkingCopy::getHeroSkillChoices() const {
    std::vector<int> skills;
    for (const pet::PetPtr& member : _roster.membersOf(_positions)) {
        const int skill = member->getHeroSkill();
        if (skill > 0 && skill != _record.hs) skills.push_back(skill);
    }
    return skills;
}

pet::PetList WorkingCopy::getSummonChoices() const {
    pet::PetList choices;
    for (const pet::PetPtr& member : _roster.membersOf(_positions)) {
        if (member->getSummonedPet()) choices.push_back(member->getSummonedPet());
    }
    return choices;
}

void WorkingCopy::chooseSummonedPet(int petId) {
    // Looked up before the dismissal forgets the id, so the new pet takes over the old one's
    // place. With no current pet, the first closed place is used.
    const std::optional<int> place = placeOf(_summonedId.value_or(CLOSED));
    dismissSummonedPet();
    summon(petId, place);
}

void WorkingCopy::put(int place, int value) {
    _positions.at(place) = value;
    _record.ps = joinPositions(_positions);
}

void WorkingCopy::onMembersChanged() {
    updateSummonedPet();
    updateHeroSkill();
}

void WorkingCopy::updateSummonedPet() {
    const pet::PetList choices = getSummonChoices();
    // While no pet is summoned the optional is empty and equals no id.
    const auto isCurrent = [this](const pet::PetPtr& pet) { return pet->getId() == _summonedId; };
    if (std::ranges::any_of(choices, isCurrent)) return;
    dismissSummonedPet();
    // Dismissing has closed the old pet's place, so that place is available again. If no place is
    // closed, nobody is summoned.
    if (!choices.empty()) summon(choices.front()->getId(), placeOf(CLOSED));
}

void WorkingCopy::updateHeroSkill() {
    const pet::PetList members = _roster.membersOf(_positions);
    // The working skill stays as long as a member has it; otherwise the first member's in position
    // order takes over, or 0.
    if (_record.hs > 0 && std::ranges::count(members, _record.hs, &pet::Pet::getHeroSkill) > 0)
        return;
    const std::vector<int> others = getHeroSkillChoices();
    _record.hs = others.empty() ? 0 : others.front();
}

void WorkingCopy::dismissSummonedPet() {
    if (!_summonedId) return;
    if (const auto place = placeOf(*_summonedId)) put(*place, CLOSED);
    _summonedId.reset();
}

void WorkingCopy::summon(int petId, std::optional<int> place) {
    // A stored formation may hold a second summoned pet, which must not come to stand twice.
    if (const auto standing = placeOf(petId)) place = standing;
    if (!place) return;
    put(*place, petId);
    _summonedId = petId;
}

void saveFormations(FormationData edited) {
    // After a lost connection the stored data must first be asked for again.
    helper::data::getFormationData([edited = std::move(edited)](const FormationData& stored) {
        std::vector<int> ids;
        std::vector<std::string> pss;
        std::vector<int> hsids;
        for (const FormationRecord& old : stored.fl) {
            const FormationRecord* copy = edited.find(old.id);
            // The level is not compared, as it is not sent.
            if (!copy || (copy->ps == old.ps && copy->hs == old.hs)) continue;
            ids.push_back(copy->id);
            pss.push_back(copy->ps);
            hsids.push_back(copy->hs);
        }
        if (!ids.empty()) helper::data::changeFormationPositionSequence(ids, pss, hsids);
        if (edited.cfid != stored.cfid) helper::data::changeFormation(edited.cfid);
    });
}

}  // namespace tactic
