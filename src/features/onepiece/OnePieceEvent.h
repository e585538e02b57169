// What the sea route's state and screens tell each other, on a dispatcher of their own.
#pragma once

#include "engine/Context.h"
#include "foundation/common/MyEventDispatcher.h"

namespace onepiece {

class OnePieceEvent : public MyEvent {
public:
    using MyEvent::MyEvent;

    /// The main panel is to show its current tab anew.
    static constexpr EventName<OnePieceEvent> UPDATE_PANEL{"update_panel"};
    /// The map icon's prompt is to come or go, as `show` says.
    static constexpr EventName<OnePieceEvent> UPDATE_ICON{"update_icon"};

    static constexpr ParamKey<bool> SHOW{"show"};

    bool show() const { return getParams().value().get(SHOW); }
};

class OnePieceEventDispatcher : public MyEventDispatcher,
                                public engine::Singleton<OnePieceEventDispatcher> {
public:
    void updatePanel() const { dispatchEvent(OnePieceEvent(OnePieceEvent::UPDATE_PANEL)); }

    void updateIcon(bool show) const {
        dispatchEvent(
            OnePieceEvent(OnePieceEvent::UPDATE_ICON, Params().set(OnePieceEvent::SHOW, show)));
    }
};

}  // namespace onepiece
