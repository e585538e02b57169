// Opens a feature's panel in the order that every panel follows.
#pragma once

#include <concepts>
#include <functional>

#include "foundation/dialog/Panel.h"
#include "foundation/dialog/modal.h"

namespace ghelper {

struct OpenOptions {
    bool showCloseButton = false;
    std::function<void()> onOpened;
};

/// Under the loading indicator, runs `P::prepare`; then builds a P from the arguments and shows it.
/// `openDialogPanel<ProfilePanel>({.showCloseButton = true}, pet)`
template <std::derived_from<Panel> P, class... Args>
void openDialogPanel(OpenOptions options = {}, Args... args) {
    P::prepare(modal::opening().guarded(modal::holdLoading(), [=] {
        modal::create(engine::create<P>(args...), {.showCloseButton = options.showCloseButton});
        if (options.onOpened) options.onOpened();
    }));
}

}  // namespace ghelper
