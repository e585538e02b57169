/*
 * Draws the values that matter to each kind of use item on its pet tile: level and experience,
 * aptitude grade, or learned points. The tiles redraw from the pet's current record whenever it is
 * replaced. Some compare it with what they showed before, to tell a first drawing from the effect
 * of an item, and `onLimit` ends a tile's use.
 */
#include "features/props/view/petviews.h"

#include "engine/ui/LoadingBar.h"
#include "features/pet/vocabularies.h"
#include "foundation/ui/fill.h"

namespace props {

using pet::PetBattleProperty;
using pet::PetBattlePropertyService;

namespace {

constexpr float EAT_LIFT = 10;
constexpr int EAT_LAST_FRAME = 10;

}  // namespace

void UseExpFruitPetView::update(const pet::PetPtr& pet) {
    // Runs first, so the new values are in place when the effect starts. The first drawing goes
    // through `init` and not through here, so it plays no effect.
    PetView::update(pet);

    auto& eat = addChild(engine::Layout::require("activity/props/action/eat.csb"));
    eat.setPositionY(EAT_LIFT);
    // Set before `play`, so the effect removes itself at its last frame. Updates in quick
    // succession each get their own copy.
    eat.getTimeline().setLastFrameCallback([&eat] { eat.removeFromParent(); });
    eat.getTimeline().play(0, EAT_LAST_FRAME, false);
}

void UseExpFruitPetView::_initData() {
    updateLevel();
    updateExp();
}

void UseExpFruitPetView::updateLevel() {
    setText("level", std::to_string(getPet().getLevel()));
    if (getPet().getLevel() >= _limitLevel) onLimit();
}

void UseExpFruitPetView::updateExp() {
    // The second getter counts as what is still missing: 30 gained and 70 to go show "30/100".
    showProgress("exp", getPet().getCurExp(), getPet().getCurExp() + getPet().getNextLevelExp());
}

void UseLimitLevelFruitPetView::updateExp() {
    // Goes first because it sets the bar's percent too; at the top level the full bar must win,
    // while the text stays as written.
    UseExpFruitPetView::updateExp();
    if (getPet().getLevel() >= pet::PetService::MAX_LEVEL) {
        _view->child<engine::LoadingBar>("progress").setPercent(100);
    }
}

void UseGeniusItemPetView::showValues() {
    const int grade = getPet().getGift();
    if (grade == _genius) return;

    setText("desc", PetBattlePropertyService::getGiftDescByGift(grade));
    ui::fillHolder(_view->child("type"), PetBattlePropertyService::getGeniusIconSprite(grade));
    // A grade already held here differs from the new one, so the item has taken effect and the
    // tile is finished. This must be tested before `_genius` is overwritten.
    if (_genius) onLimit();
    _genius = grade;
}

void UseLearnItemPetView::showValues() {
    updateWG();
    updateWF();
    updateMG();
    updateMF();
    updateCG();
    updateCF();
    updateHP();
    updateSD();
    updateTotal();
}

void UseLearnItemPetView::updateValue(pet::PropertyId property, std::string_view text) {
    const int value = getPet().getAppPropertyByKey(property);
    // Property ids start at 1 and the slots at 0, so id 6 uses slot 5.
    track(_values.at(property - 1), value, PetBattleProperty::everLearnMax);
    setText(text, std::to_string(value));
}

void UseLearnItemPetView::updateTotal() {
    const std::int64_t total = getPet().getAppTotal();
    track(_total, total, PetBattleProperty::learnMax);
    showProgress("total", total, PetBattleProperty::learnMax);
}

void UseLearnItemPetView::track(Shown& shown, std::int64_t value, std::int64_t limit) {
    // The first value is only recorded. If 20 was shown and 24 arrives, `check` gets 24 and the
    // limit; a repeated 24 does nothing.
    if (shown && shown != value) check(value, limit);
    shown = value;
}

}  // namespace props
