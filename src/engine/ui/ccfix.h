// The widget listeners of the native interface. Each widget has one, which a later call replaces.
#pragma once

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
