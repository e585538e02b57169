/*
 * Shows the chosen hero skill and unfolds a list of alternatives when the bar is clicked. A click
 * on an entry only reports the skill through _onChosen; the bar itself changes when the owner
 * answers with show(), which also folds the list. Whether the list is open is not stored but read
 * from its children.
 */
#include "features/tactic/view/HeroSkillBar.h"

#include "engine/gfx/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "features/tactic/service.h"
#include "features/tactic/view/panels.h"
#include "foundation/common/tip/tipshelper.h"
#include "foundation/ui/uihelper.h"

namespace tactic {
namespace {

using engine::Label;
using engine::Sprite;

constexpr std::string_view ICON = "icon_yingxioji_01";
constexpr std::string_view EXPAND_BUTTON = "btn_tanchu_01";

/// The bar and the entries of the list are built alike.
void showSkill(engine::Node& bar, int skill) {
    bar.child<Label>("Text_2").setString(skill > 0 ? service::getHeroSkillNameById(skill) : "无");
    bar.child<Sprite>(ICON).setImage(service::getHeroSkillIconFrame(skill));
    bar.child(ICON).setVisible(skill > 0);
}

}  // namespace

HeroSkillBar::HeroSkillBar(engine::Node& layout, Callback<int> onChosen)
    : _bar(layout.child("bottom_yingxioji")),
      _description(layout.child<Label>("bottom_miaoshu/Text_1")),
      _list(layout.child("skillChoices")),
      _onChosen(std::move(onChosen)) {
    service::initSkillIconAction(_bar.child(ICON));
    uihelper::addNodeClickEventListener(_bar, [this] { setUnfolded(_list.getChildren().empty()); });
    uihelper::addNodeClickEventListener(_description, [this] { showTip(); });
    // Gives the bar a blank state at once, which remains if the owner never selects a formation.
    show(0, {});
}

void HeroSkillBar::show(int skill, std::vector<int> choices) {
    _skill = skill;
    _choices = std::move(choices);
    showSkill(_bar, skill);
    // Without a skill the arrow is hidden along with the icon.
    _bar.child(EXPAND_BUTTON).setVisible(skill > 0);
    _description.setString(skill > 0 ? service::getHeroSkillDescriptionById(skill) : "");
    setUnfolded(false);
}

void HeroSkillBar::setUnfolded(bool unfolded) {
    _list.removeAllChildren();
    if (unfolded) {
        for (const int skill : _choices) addEntry(skill);
    }
    // The arrow follows what the list really holds, so unfolding with no choices still shows the
    // folded image.
    const bool open = !_list.getChildren().empty();
    _bar.child<Sprite>(EXPAND_BUTTON)
        .setImage(open ? "tactic/btn_tanchu_01.png" : "tactic/btn_tanchu_02.png");
}

void HeroSkillBar::addEntry(int skill) {
    const auto entry = engine::Layout::require("tactic/SkillChoice.csb");
    // The count is taken before the entry is added, so the first lies at 0 and later ones stack
    // upwards: entries 60 high lie at 0, 60 and 120.
    entry->setPositionY(entry->getContentSize().height *
                        static_cast<float>(_list.getChildren().size()));
    auto& button = _list.addChild(entry).child("choice");
    showSkill(button, skill);
    service::initSkillIconAction(button.child(ICON));
    // The skill is captured by value because show() replaces _choices.
    uihelper::addNodeClickEventListener(button, [this, skill] { _onChosen(skill); });
}

void HeroSkillBar::showTip() const {
    if (_skill <= 0) return;
    tipshelper::showTips({.title = service::getHeroSkillNameById(_skill),
                          .desc = service::getHeroSkillDescriptionById(_skill),
                          .position = engine::Vec2(800, 100),
                          .anchorPoint = {0.5f, 0}});
}

}  // namespace tactic
