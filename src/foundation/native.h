// The calls of the native interface that stand on the engine: its widget listeners, its cookie file
// and its debug flag. Each widget has one click listener, which a later call replaces.
#pragma once

#include "engine/Device.h"
#include "engine/net/Http.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

inline void nxq_ccfix_addWidgetClickEventListener(engine::Widget& widget,
                                                  engine::Widget::ClickListener listener) {
    widget.setClickListener(std::move(listener));
}

inline void nxq_ccfix_removeWidgetClickEventListener(engine::Widget& widget) {
    widget.setClickListener(nullptr);
}

inline void nxq_ccfix_addScrollViewEventListener(engine::ScrollView& view,
                                                 engine::ScrollView::ScrollListener listener) {
    view.setScrollListener(std::move(listener));
}

inline void nxq_ccfix_enableHttpCookies(engine::Path file) {
    engine::Http::getInstance().enableCookies(std::move(file));
}

inline bool nxq_is_debug() {
    return engine::Device::getInstance().isDebug();
}
