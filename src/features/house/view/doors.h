// The house is mostly a way to other dialogs.
#pragma once

#include "foundation/ghelper.h"
#include "foundation/ui/uihelper.h"

namespace house {

/// A tap on the button opens a P above whatever is shown.
template <class P>
void leadTo(engine::Node& button) {
    uihelper::addNodeClickEventListener(
        button, [] { ghelper::openDialogPanel<P>({.showCloseButton = true}); });
}

}  // namespace house
