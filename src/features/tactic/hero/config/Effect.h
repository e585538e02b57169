// What hero skills add to combat power, from "data/heroeffects.tsv".
#pragma once

#include <string>
#include <vector>

#include "native/Table.h"

namespace tactic::hero::config {

struct HeroSkillDefine {
    static HeroSkillDefine parse(const nxq::Row& row);

    int id = 0;
    /// The points that a pet gains when the row holds for it.
    double zhandouli1 = 0;
    /// The fraction by which its power then grows.
    double zhandouli2 = 0;
    /// The name of the condition on each pet.
    std::string cls;
    std::string clsParams;
    /// The name of the condition on the whole formation; empty for none.
    std::string preCls;
    std::string preClsParams;
    std::string preIncludeSummonPet;
};

/// In the table's order.
std::vector<HeroSkillDefine> getHeroSkillDefinesById(int id);

}  // namespace tactic::hero::config
