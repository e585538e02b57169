/*
 * Moves a fixed set of HUD icons between their places and the fold icon. _create() collects their
 * handles by name, skipping names without an icon, and each start() that finds the fold icon flips
 * _folded and animates the group to match. A shown icon is disabled when its folding starts and
 * enabled again once its unfolding ends.
 */
#include "features/hud/ShowIconService.h"

namespace hud {
namespace {

using namespace engine::action;
using engine::Action;
using engine::Vec2;

constexpr std::string_view ShowIconConfig[] = {"renwu", "qiandao", "zhanshu", "libao",   "jinglin",
                                               "props", "buddy",   "survey",  "lgiftbag"};
constexpr auto FOLD_TIME = 0.5s;

Action enable(const IconHandle& icon) {
    return call([icon] { icon.setEnabled(true); });
}

void fold(const std::shared_ptr<AbstractIcon>& icon, Vec2 target) {
    icon->setEnabled(false);
    icon->runAction(
        parallel(moveTo(FOLD_TIME, target), scaleTo(FOLD_TIME, 0.f), fadeOut(FOLD_TIME)));
}

void unfold(const std::shared_ptr<AbstractIcon>& icon) {
    const Action home = parallel(moveTo(FOLD_TIME, icon->_getPosition()), scaleTo(FOLD_TIME, 1.f),
                                 fadeIn(FOLD_TIME));
    icon->runAction(sequence(home, enable(icon)));
}

}  // namespace

void ShowIconService::_create(const ActivityParam&) {
    for (const std::string_view name : ShowIconConfig) {
        if (const auto icon = BaseNodeManager::getIcon(name)) _group.emplace_back(icon);
    }
}

void ShowIconService::start() {
    const auto toggle = _icon.lock();
    if (!toggle) return;
    toggle->setEnabled(false);
    // The fold icon stays disabled for the same 0.5 s that the animations take, so a second tap
    // does not turn back icons still on the move.
    toggle->runAction(sequence(delay(FOLD_TIME), enable(toggle)));

    // Flipped before the loop, which reads it as the new state: the first start() folds.
    _folded = !_folded;
    for (const IconHandle& member : _group) {
        const auto icon = member.lock();
        if (!icon) continue;
        // A hidden icon's actions wait until it shows. Only the latest may be left waiting: it has
        // no home yet, so unfolding it would send it off the screen.
        if (!icon->isShow()) icon->stopAllActions();
        if (_folded)
            fold(icon, toggle->_getPosition());
        else if (icon->isShow())
            unfold(icon);
        else
            icon->setEnabled(true);
    }
}

}  // namespace hud
