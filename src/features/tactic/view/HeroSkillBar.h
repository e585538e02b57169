// The editor's hero skill: its bar, its description, and the other skills that unfold above it.
#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "foundation/common/Callback.h"

namespace tactic {

/// Its nodes call back into it, so it is a member of the panel that holds them.
class HeroSkillBar {
public:
    HeroSkillBar(engine::Node& layout, Callback<int> onChosen);
    HeroSkillBar(const HeroSkillBar&) = delete;
    HeroSkillBar& operator=(const HeroSkillBar&) = delete;

    /// Also folds the list, whose choices may no longer be the members'.
    void show(int skill, std::vector<int> choices);

private:
    void setUnfolded(bool unfolded);
    void addEntry(int skill);
    void showTip() const;

    engine::Node& _bar;
    engine::Label& _description;
    engine::Node& _list;
    Callback<int> _onChosen;
    int _skill = 0;
    std::vector<int> _choices;
};

}  // namespace tactic
