// The native widget listeners, with the click sound added.
#pragma once

#include "foundation/music/MusicManager.h"
#include "foundation/native.h"

namespace util::ccfix {

// The sound plays before the listener runs, so a caller that plays it too would be heard twice.
// The listener must be set, as it is called unchecked.
inline void addWidgetClickEventListener(engine::Widget& widget,
                                        engine::Widget::ClickListener listener) {
    nxq_ccfix_addWidgetClickEventListener(
        widget, [listener = std::move(listener)](engine::Widget& clicked) {
            MusicManager::getInstance().playClickEffectMusic();
            listener(clicked);
        });
}

inline void removeWidgetClickEventListener(engine::Widget& widget) {
    nxq_ccfix_removeWidgetClickEventListener(widget);
}

// Hands the listener on as it is: scrolling makes no click sound.
inline void addScrollViewEventListener(engine::ScrollView& view,
                                       engine::ScrollView::ScrollListener listener) {
    nxq_ccfix_addScrollViewEventListener(view, std::move(listener));
}

}  // namespace util::ccfix
