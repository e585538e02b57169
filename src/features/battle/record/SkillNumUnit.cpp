/*
 * Builds the typed unit for one special change to a fighter. The factory looks at the kind and
 * hands the same data to the matching parser, which fills the unit from the base outward: kind,
 * then timing, then its own fields. The result travels by value in the NumUnit variant.
 */
#include "features/battle/record/SkillNumUnit.h"

#include "features/battle/record/fields.h"

namespace battle {

void SkillNumUnit::parseServerResponceBase(SkillNumUnit& unit, nxq::View data) {
    // Refuses only a missing or unreadable kind; fields::code lets unknown numbers through, and
    // the factory is what rejects those.
    unit.type = fields::required(fields::code<SkillNumUnitType>(data[TYPE_KEY]), TYPE_KEY);
}

void SkillNumUnitTiming::parseServerResponceTiming(SkillNumUnitTiming& unit, nxq::View data) {
    parseServerResponceBase(unit, data);
    // Assigned even when "o" is absent: none then replaces the default TIMING_BEFORE_SKILL, and
    // the unit is not filed.
    unit.timing = data["o"].integer();
}

SkillNumUnitTransform SkillNumUnitTransform::parseServerResponce(nxq::View data) {
    SkillNumUnitTransform unit;
    parseServerResponceTiming(unit, data);
    unit.orgRaceId = data["or"].integer();
    unit.orgFaceId = data["of"].integer();
    unit.curRaceId = data["cr"].integer();
    unit.curFaceId = data["cf"].integer();
    unit.normalSkillId = data["cn"].integer();
    // Only the first id counts: "12,15" gives 12. front() on an empty list is undefined, hence the
    // test.
    if (const IdList skills = fields::ids(data["cu"]); !skills.empty()) {
        unit.uniqueSkillId = skills.front();
    }
    unit.raceTypeIds = fields::ids(data["ca"]);
    return unit;
}

SkillNumUnitValueUpdate SkillNumUnitValueUpdate::parseServerResponce(nxq::View data) {
    SkillNumUnitValueUpdate unit;
    parseServerResponceValueUpdate(unit, data);
    return unit;
}

void SkillNumUnitValueUpdate::parseServerResponceValueUpdate(SkillNumUnitValueUpdate& unit,
                                                             nxq::View data) {
    parseServerResponceTiming(unit, data);
    unit.curHp = fields::amount(data["chp"].number());
    unit.maxHp = fields::amount(data["mhp"].number());
}

SkillNumUnitSummon SkillNumUnitSummon::parseServerResponce(nxq::View data) {
    SkillNumUnitSummon unit;
    parseServerResponceTiming(unit, data);
    unit.fighterId = data["ci"].integer().value_or(NO_ID);
    unit.teamId = data["ti"].integer();
    unit.playerName = data["pn"].text().value_or("");
    return unit;
}

NumUnit SkillNumUnitFactory::getSkillNumUnitTiming(nxq::View data) {
    using enum SkillNumUnitType;
    // The raw value is compared, without conversion, so that a kind sent as text matches nothing.
    const nxq::Value kind = data[SkillNumUnit::TYPE_KEY].raw();
    const auto is = [&](SkillNumUnitType type) { return kind == static_cast<int>(type); };
    if (is(TRANSFORM)) return SkillNumUnitTransform::parseServerResponce(data);
    if (is(VALUE_UPDATE)) return SkillNumUnitValueUpdate::parseServerResponce(data);
    if (is(SUMMON)) return SkillNumUnitSummon::parseServerResponce(data);
    throw MalformedRecord("Unexpected SkillNumUnitType");
}

}  // namespace battle
