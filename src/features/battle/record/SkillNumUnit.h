// Changes to a fighter that are not plain numbers: a transformation, a new maximum HP, a summon.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "features/battle/record/RecordTypes.h"
#include "native/Value.h"

namespace battle {

enum class SkillNumUnitType { TRANSFORM = 1, VALUE_UPDATE = 2, SUMMON = 3 };

struct SkillNumUnit {
    static constexpr std::string_view TYPE_KEY = "t";

    static void parseServerResponceBase(SkillNumUnit& unit, nxq::View data);

    SkillNumUnitType type{};
};

struct SkillNumUnitTiming : SkillNumUnit {
    static constexpr int TIMING_BEFORE_SKILL = 1;
    static constexpr int TIMING_AFTER_SKILL = 2;

    static void parseServerResponceTiming(SkillNumUnitTiming& unit, nxq::View data);

    /// A unit with any other timing, or none, is never applied.
    std::optional<int> timing = TIMING_BEFORE_SKILL;
};

/// An absent id leaves the fighter's current one.
struct SkillNumUnitTransform : SkillNumUnitTiming {
    static SkillNumUnitTransform parseServerResponce(nxq::View data);

    std::optional<int> orgRaceId;
    std::optional<int> orgFaceId;
    std::optional<int> curRaceId;
    std::optional<int> curFaceId;
    std::optional<int> normalSkillId;
    std::optional<int> uniqueSkillId;
    IdList raceTypeIds;
};

struct SkillNumUnitValueUpdate : SkillNumUnitTiming {
    static SkillNumUnitValueUpdate parseServerResponce(nxq::View data);
    static void parseServerResponceValueUpdate(SkillNumUnitValueUpdate& unit, nxq::View data);

    std::optional<Amount> curHp;
    std::optional<Amount> maxHp;
};

/// Names its fighter itself: the fighter whose numbers carry the unit plays no part.
struct SkillNumUnitSummon : SkillNumUnitTiming {
    static SkillNumUnitSummon parseServerResponce(nxq::View data);

    int fighterId = NO_ID;
    std::optional<int> teamId;
    std::string playerName;
};

using NumUnit = std::variant<SkillNumUnitTransform, SkillNumUnitValueUpdate, SkillNumUnitSummon>;

struct SkillNumUnitFactory {
    /// Throws MalformedRecord for an unknown kind, and for one sent as text.
    static NumUnit getSkillNumUnitTiming(nxq::View data);
};

}  // namespace battle
