/*
 * Reads the skills into a map and hands out copies, and finds execution codes in a fixed list. The
 * words for a skill's types become enum values on loading, and a word that is not listed becomes
 * UNKNOWN. An unknown skill id gives a usable default, whereas an unknown execution code gives
 * null, which callers must check.
 */
#include "features/battle/config/SkillConfig.h"

#include <algorithm>

#include "foundation/util/log.h"

namespace battle {
namespace {

constexpr int NORMAL = SkillExecuteDefine::TYPE_NORMAL;
constexpr int DISABLE = SkillExecuteDefine::TYPE_ATTACK_DISABLE;

constexpr auto SkillExecuteCode = std::to_array<SkillExecuteDefine>({
    {1, -1, "正常执行", NORMAL},
    {-1, 1, "攻击不能", DISABLE},
    {-2, 1, "近程攻击不能", DISABLE},
    {-3, 1, "远程攻击不能", DISABLE},
    {-4, 1, "魔法攻击不能", DISABLE},
    {-5, 1, "物攻攻击不能", DISABLE},
    {-6, 1, "超杀攻击不能", DISABLE},
    {-10, 1, "水系暗系攻击不能", DISABLE},
});

SkillTypes typeOfWord(std::string_view word) {
    const auto* found = std::ranges::find(ID2CN, word);
    if (found == ID2CN.end()) return SkillTypes::UNKNOWN;
    // Positions in ID2CN equal the enum's values: "远程" stands at 1 and becomes REMOTE.
    return static_cast<SkillTypes>(found - ID2CN.begin());
}

}  // namespace

SkillDefine SkillDefine::parseDefine(const DataTable::Row& row, int id) {
    return {.id = id,
            .name = row.text("n"),
            .use = row.text("use"),
            .type = typeOfWord(row.text("type")),
            .type2 = typeOfWord(row.text("type2")),
            .desc = row.text("desc")};
}

SkillConfigXML::SkillConfigXML() {
    DataTable::forEachRow("data/skills.tsv", [this](const DataTable::Row& row) {
        const int id = row.integer("id");
        _config[id] = SkillDefine::parseDefine(row, id);
    });
}

SkillDefine SkillConfigXML::getSkillDefineById(int id) const {
    const auto found = _config.find(id);
    // The default keeps the id that was asked for; its other fields hold their declared defaults.
    return found == _config.end() ? SkillDefine{.id = id} : found->second;
}

const SkillExecuteDefine* SkillExecuteXML::getSkillExecutDefine(std::optional<int> code) const {
    // An empty code equals no row, so it ends as not found.
    const auto* found = std::ranges::find_if(
        SkillExecuteCode, [&](const SkillExecuteDefine& row) { return row.code == code; });
    if (found == SkillExecuteCode.end()) {
        util::log::info("SkillExecuteXMLgetSkillExecutDefine nil" +
                        (code ? std::to_string(*code) : ""));
        return nullptr;
    }
    util::log::info("SkillExecuteXMLgetSkillExecutDefine" + std::to_string(found->type));
    return found;
}

}  // namespace battle
