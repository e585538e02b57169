// What a skill is called and how it is played, and whether a round's fighter could act at all.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Context.h"
#include "foundation/resource/DataTable.h"

namespace battle {

enum class SkillTypes {
    UNKNOWN = -2,
    CLOSE = 0,
    REMOTE,
    PHYSICS,
    MAGIC,
    UNIQUE,
    DAMAGE,
    HEAL,
    SUMMON
};

/// The skill table's word for each of the SkillTypes, by value.
inline constexpr std::array<std::string_view, 8> ID2CN{"近身",   "远程", "物攻", "魔攻",
                                                       "超杀技", "伤害", "恢复", "召唤技"};

/// The uses that are not played as an attack. A heal's use is not the word of SkillTypes::HEAL.
struct SkillUse {
    static constexpr std::string_view HEAL = "治疗";
    static constexpr std::string_view BUFF = "BuffOnly";
};

/// The defaults are the skill that stands in for an id without a row.
struct SkillDefine {
    static SkillDefine parseDefine(const DataTable::Row& row, int id);

    int id = 0;
    std::string name = "新技能";
    std::string use = "伤害";
    /// The reach: CLOSE or REMOTE.
    SkillTypes type = SkillTypes::REMOTE;
    /// The kind: PHYSICS, MAGIC, UNIQUE or SUMMON.
    SkillTypes type2 = SkillTypes::PHYSICS;
    std::string desc = "新技能";
};

class SkillConfigXML : public engine::Singleton<SkillConfigXML> {
public:
    SkillConfigXML();

    SkillDefine getSkillDefineById(int id) const;

private:
    std::unordered_map<int, SkillDefine> _config;
};

/// Has nothing to read: descriptions are a column of the skill table.
class SkillDescConfigXML {};

struct SkillExecuteDefine {
    /// Also the code of normal execution.
    static constexpr int TYPE_NORMAL = 1;
    static constexpr int TYPE_ATTACK_DISABLE = 2;

    int code;
    int effectId;
    std::string_view name;
    int type;
};

class SkillExecuteXML : public engine::Singleton<SkillExecuteXML> {
public:
    /// Null for an unknown or absent code, whose round is played by its skill.
    const SkillExecuteDefine* getSkillExecutDefine(std::optional<int> code) const;
};

}  // namespace battle
