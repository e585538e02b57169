/*
 * Reads the hero-effect table into a shared instance and picks out the rows of one skill on
 * request.
 */
#include "features/tactic/hero/config/Effect.h"

#include <algorithm>

#include "engine/Context.h"
#include "foundation/resource/DataTable.h"

namespace tactic::hero::config {
namespace {

struct Effect : engine::Singleton<Effect> {
    std::vector<HeroSkillDefine> config =
        DataTable::load("data/heroeffects.tsv", HeroSkillDefine::parse);
};

}  // namespace

// Cells are found by column name, so the names here must match the table's header.
HeroSkillDefine HeroSkillDefine::parse(const nxq::Row& row) {
    return {.id = row.integer("id"),
            .zhandouli1 = row.number("zhandouli1"),
            .zhandouli2 = row.number("zhandouli2"),
            .cls = row.text("cls"),
            .clsParams = row.text("clsParams"),
            .preCls = row.text("preCls"),
            .preClsParams = row.text("preClsParams"),
            .preIncludeSummonPet = row.text("preIncludeSummonPet")};
}

// A skill may have several rows, and an unknown one has none. The rows are copies, which the
// caller may keep or change without touching the table.
std::vector<HeroSkillDefine> getHeroSkillDefinesById(int id) {
    std::vector<HeroSkillDefine> rows;
    std::ranges::copy_if(Effect::getInstance().config, std::back_inserter(rows),
                         [id](const HeroSkillDefine& row) { return row.id == id; });
    return rows;
}

}  // namespace tactic::hero::config
