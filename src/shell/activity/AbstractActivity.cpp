/*
 * Binds an activity to its name and icon, and runs its hooks with the icon disabled. `create`
 * calls `bind`, which ends in the virtual `_create`; there a `ShowActivity` looks up its layer,
 * which `getParentLayer` hands out later.
 */
#include "shell/activity/AbstractActivity.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shell/layer/layers.h"

namespace {

constexpr auto LOCK_TIME = 3s;

}  // namespace

void AbstractActivity::bind(const ActivityParam& param) {
    // A view, not a copy: the text behind it must outlive the activity.
    _name = param.name;
    if (!param.iconName.empty()) {
        const auto icon = BaseNodeManager::getIcon(param.iconName);
        if (!icon) throw std::logic_error(fmt::format("icon can't be nil:{}", param.iconName));
        _icon = icon;
    }
    // Last, so that an override finds the name and the icon already set.
    _create(param);
}

void AbstractActivity::callLocked(void (AbstractActivity::*hook)()) {
    using namespace engine::action;
    // The lock's end is arranged first, so that a hook that throws does not leave a dead icon.
    if (const auto icon = _icon.lock()) {
        icon->setEnabled(false);
        icon->runAction(
            sequence(delay(LOCK_TIME), call([handle = _icon] { handle.setEnabled(true); })));
    }
    (this->*hook)();
}

void ShowActivity::_create(const ActivityParam& param) {
    // An unknown layer gives null here without complaint; `getParentLayer` throws on use.
    _parentLayer = BaseNodeManager::getLayer(param.parentLayer);
    _init(param);
}

engine::Node& ShowActivity::getParentLayer() const {
    const auto layer = _parentLayer.lock();
    if (!layer) throw std::logic_error(fmt::format("{} has no parent layer", getName()));
    return *layer;
}
