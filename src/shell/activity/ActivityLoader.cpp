/*
 * Makes activities from rows that pair a factory with its parameters. Start-up rows are made at
 * once and kept in a list; on-demand rows are only remembered, and a load makes a fresh object
 * from them. The list is tried first, so a running start-up activity is reused.
 */
#include "shell/activity/ActivityLoader.h"

#include <algorithm>
#include <utility>

#include "foundation/util/log.h"

namespace {

struct OnDemand : engine::Singleton<OnDemand> {
    std::span<const ActivityRow> rows;
};

}  // namespace

void BaseActivityManager::init(std::span<const ActivityRow> rows) {
    // Each is in the list before its `onStart` runs, so it can already be found by name from
    // there.
    for (const ActivityRow& row : rows) _activities.emplace_back(row.create(row.param))->onStart();
}

ActivityPtr BaseActivityManager::getActivity(std::string_view name) const {
    const auto found = std::ranges::find(_activities, name, &AbstractActivity::getName);
    return found == _activities.end() ? nullptr : *found;
}

void BaseActivityManager::destory() {
    // The list is emptied first, so a lookup during the teardown finds no start-up activity.
    for (const ActivityPtr& activity : std::exchange(_activities, {})) activity->destory();
}

void ActivityLoader::init(std::span<const ActivityRow> rows) {
    OnDemand::getInstance().rows = rows;
}

ActivityPtr ActivityLoader::loadActivity(std::string_view name) {
    if (auto started = BaseActivityManager::getInstance().getActivity(name)) return started;
    for (const ActivityRow& row : OnDemand::getInstance().rows) {
        if (row.param.name == name) return row.create(row.param);
    }
    return nullptr;
}

void ActivityLoader::startActivity(std::string_view name) {
    // `activity` keeps an on-demand object alive until `start` returns.
    if (const ActivityPtr activity = loadActivity(name))
        activity->start();
    else
        util::log::warn("no such activity:", name);
}
