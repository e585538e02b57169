// The door to a feature: a small object with a name, bound to at most one icon of the main scene.
//
//     class PackActivity : public AbstractActivity {
//         void _start() override { openPanel<PackPanel>({.showCloseButton = true}); }
//     };
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include "foundation/common/Guard.h"
#include "foundation/ghelper.h"
#include "shell/icon/AbstractIcon.h"

class AbstractActivity;
using ActivityPtr = std::shared_ptr<AbstractActivity>;

struct ActivityParam {
    std::string_view name;
    std::string_view iconName{};
    /// The layer that a `ShowActivity` draws into.
    std::string_view parentLayer{};
};

/// A start-up activity lives as long as the main scene, and uses `guarded` and `keep` as a panel
/// does. One on demand is gone when its `start` returns: its callbacks capture a copy of `_icon`,
/// never `this`, and are not guarded by it.
class AbstractActivity : public Guarded {
public:
    /// Throws when the icon that the row names is not registered.
    template <std::derived_from<AbstractActivity> Activity>
    static ActivityPtr create(const ActivityParam& param) {
        ActivityPtr activity = std::make_shared<Activity>();
        activity->bind(param);
        return activity;
    }

    virtual ~AbstractActivity() = default;

    // Both disable the icon for three seconds, or until their hook enables it. An activity that
    // wants no such lock overrides them instead of the hooks.

    /// Once, right after creation, for a start-up activity only.
    virtual void onStart() { callLocked(&AbstractActivity::_onStart); }
    /// At each tap on the icon, and each opening by name.
    virtual void start() { callLocked(&AbstractActivity::_start); }

    /// Ends a start-up activity's listeners and callbacks.
    virtual void destory() { releaseGuard(); }

    std::string_view getName() const { return _name; }
    const IconHandle& getIcon() const { return _icon; }

protected:
    virtual void _create(const ActivityParam& /*param*/) {}
    virtual void _onStart() {}
    virtual void _start() {}

    /// Opens a panel as `ghelper::openDialogPanel` does, and enables the icon once it is open.
    template <std::derived_from<Panel> P, class... Args>
    void openPanel(ghelper::OpenOptions options = {}, Args... args) const {
        options.onOpened = [icon = _icon, then = std::move(options.onOpened)] {
            icon.setEnabled(true);
            if (then) then();
        };
        ghelper::openDialogPanel<P>(std::move(options), std::move(args)...);
    }

    IconHandle _icon;

private:
    void bind(const ActivityParam& param);
    void callLocked(void (AbstractActivity::*hook)());

    std::string_view _name;
};

/// An activity that draws into a layer of the main scene.
class ShowActivity : public AbstractActivity {
protected:
    virtual void _init(const ActivityParam& /*param*/) {}

    /// Throws when the row names no layer of the main scene.
    engine::Node& getParentLayer() const;

private:
    void _create(const ActivityParam& param) final;

    std::weak_ptr<engine::Node> _parentLayer;
};

struct ActivityRow {
    ActivityPtr (*create)(const ActivityParam&);
    ActivityParam param;
};

template <std::derived_from<AbstractActivity> Activity>
constexpr ActivityRow activityRow(std::string_view name, std::string_view iconName = {},
                                  std::string_view parentLayer = {}) {
    return {AbstractActivity::create<Activity>, {name, iconName, parentLayer}};
}
