// Finds activities by name, which is how icons open features and features open each other.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "shell/activity/AbstractActivity.h"

/// Keeps the start-up activities, which live as long as the main scene.
class BaseActivityManager : public engine::Singleton<BaseActivityManager> {
public:
    /// Starts each before it creates the next, so their requests go out in the rows' order.
    void init(std::span<const ActivityRow> rows);
    /// Null for an unknown name.
    ActivityPtr getActivity(std::string_view name) const;
    void destory();

    void shutdown() { destory(); }

private:
    std::vector<ActivityPtr> _activities;
};

class ActivityLoader {
public:
    /// The activities that are made on demand. The rows must outlive their use.
    static void init(std::span<const ActivityRow> rows);

    /// The start-up activity of that name, else a new one on demand, else null.
    static ActivityPtr loadActivity(std::string_view name);
    /// Loads and starts it: `startActivity("packActivity")`. An unknown name is only a warning.
    static void startActivity(std::string_view name);
};
