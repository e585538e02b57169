/*
 * Decides whether a hero-skill row holds for a pet of a given race within a formation. The row
 * names its tests as text: `holds` looks up the condition on the pet and the precondition on the
 * members in fixed tables, and both must pass. An unknown condition fails the row, while an empty
 * or unknown precondition demands nothing.
 */
#include "features/tactic/hero/effect.h"

#include <set>

#include "features/pet/PetService.h"
#include "features/tactic/Formation.h"
#include "foundation/util/log.h"
#include "foundation/util/string.h"

namespace tactic::hero::effect {
namespace {

using config::HeroSkillDefine;
using pet::PetDictionary;
using util::string::split;
using Texts = std::vector<std::string>;

// `Test` is a plain function type, so `test` is a function pointer and the tables can be
// `constexpr`.
template <class Test>
struct Named {
    std::string_view name;
    Test* test;
};

// Null for an unknown name, which callers must check before they call the result.
template <class Test, std::size_t N>
Test* lookUp(const Named<Test> (&table)[N], std::string_view name) {
    const auto* found = std::ranges::find(table, name, &Named<Test>::name);
    return found == std::end(table) ? nullptr : found->test;
}

const PetDictionary& entryOf(int raceId) {
    return pet::PetService::getInstance().getPetByRaceId(raceId);
}

bool isListed(const auto& value, const Texts& list) {
    // Compared as text: 7 matches "7" but not "07".
    return std::ranges::find(list, fmt::to_string(value)) != list.end();
}

// The list tests

bool JobEffectedLogic(const PetDictionary& entry, const Texts& list) {
    const auto job = entry.getJob();
    // A pet without a job matches no list.
    return job && isListed(*job, list);
}

bool RaceTypeEffectedLogic(const PetDictionary& entry, const Texts& list) {
    // The table's race types are one lower than the attributes: attribute 22 matches "21". Either
    // of the two attributes is enough.
    return isListed(entry.getAttribute1() - 1, list) || isListed(entry.getAttribute2() - 1, list);
}

// Only these tests can be used inside a `LogicExpression`; the "Logic" ending is added there and
// is not written in the table.
constexpr Named<bool(const PetDictionary&, const Texts&)> LIST_TESTS[]{
    {"JobEffectedLogic", JobEffectedLogic},
    {"RaceTypeEffectedLogic", RaceTypeEffectedLogic},
};

// The conditions on one pet

bool AllEffected(int /*raceId*/, const HeroSkillDefine& /*row*/) {
    return true;
}

bool JobEffected(int raceId, const HeroSkillDefine& row) {
    return JobEffectedLogic(entryOf(raceId), split(row.clsParams, ","));
}

bool SignEffected(int raceId, const HeroSkillDefine& row) {
    return isListed(entryOf(raceId).getSign(), split(row.clsParams, ","));
}

bool RaceTypeEffected(int raceId, const HeroSkillDefine& row) {
    return RaceTypeEffectedLogic(entryOf(raceId), split(row.clsParams, ","));
}

bool RaceEffected(int raceId, const HeroSkillDefine& row) {
    return isListed(raceId, split(row.clsParams, ","));
}

/// "JobEffected$1,7||RaceTypeEffected$22". There is no precedence: beside "||", an "&&" is just
/// text in a term.
bool LogicExpression(int raceId, const HeroSkillDefine& row) {
    const bool any = row.clsParams.find("||") != std::string::npos;
    for (const std::string& term : split(row.clsParams, any ? "||" : "&&")) {
        Texts pieces = split(term, "$");
        // A term without "$" gets an empty parameter, so that `pieces[1]` exists.
        pieces.resize(2);
        auto* test = lookUp(LIST_TESTS, pieces[0] + "Logic");
        // A wrong name makes the expression false, but only once it is reached: with "||", an
        // earlier true term has already returned.
        if (!test) {
            util::log::debug("配置错误！");
            return false;
        }
        // `any` is also the result that settles the matter: the first true term decides an "||",
        // the first false one an "&&". For "JobEffected$1,7||RaceTypeEffected$22", job 7 returns
        // true without looking at the race type.
        if (test(entryOf(raceId), split(pieces[1], ",")) == any) return any;
    }
    // No term decided, so an "||" has failed and an "&&" has passed. A single term counts as an
    // "&&" and gives its own result.
    return !any;
}

constexpr Named<bool(int, const HeroSkillDefine&)> CONDITIONS[]{
    {"AllEffected", AllEffected},   {"JobEffected", JobEffected},
    {"SignEffected", SignEffected}, {"RaceTypeEffected", RaceTypeEffected},
    {"RaceEffected", RaceEffected}, {"LogicExpression", LogicExpression},
};

// The preconditions. Each counts in its own way the members' race types that the row lists.

std::size_t RaceTypeCreature(const std::vector<int>& raceTypes) {
    // Counts pets, so 21, 21, 22 gives 3, where `RaceTypeKind` gives 2.
    return raceTypes.size();
}

std::size_t RaceTypeKind(const std::vector<int>& raceTypes) {
    return std::set(raceTypes.begin(), raceTypes.end()).size();
}

constexpr Named<std::size_t(const std::vector<int>&)> PRECONDITIONS[]{
    {"RaceTypeCreature", RaceTypeCreature},
    {"RaceTypeKind", RaceTypeKind},
};

/// The parameters are race types and a count: "21,22#3" asks for at least 3, "21#2-4" for 2 to 4.
bool meetsPrecondition(const HeroSkillDefine& row, const pet::PetList& members) {
    auto* count = lookUp(PRECONDITIONS, row.preCls);
    if (!count) return true;

    Texts params = split(row.preClsParams, "#");
    params.resize(2);
    const Texts wanted = split(params[0], ",");
    std::vector<int> raceTypes;
    for (const pet::PetPtr& member : members) {
        const int first = entryOf(member->getRaceId()).getAttribute1() - 1;
        // Only the first attribute counts here, unlike in `RaceTypeEffectedLogic`, and summoned
        // pets are left out.
        if (!member->isSummonedPet() && isListed(first, wanted)) raceTypes.push_back(first);
    }

    auto range = util::string::splitToInt<int>(params[1], "-");
    // A missing upper bound becomes the number of positions: "3" turns into 3 to 9, while "2-4"
    // stays as it is.
    range.resize(2, POSITION_COUNT);
    const int counted = static_cast<int>(count(raceTypes));
    return counted >= range[0] && counted <= range[1];
}

}  // namespace

bool holds(const HeroSkillDefine& row, int raceId, const pet::PetList& members) {
    auto* condition = lookUp(CONDITIONS, row.cls);
    // The null check must stay in front, since `condition` is called last.
    return condition && meetsPrecondition(row, members) && condition(raceId, row);
}

}  // namespace tactic::hero::effect
