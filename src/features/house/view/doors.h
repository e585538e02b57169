// The house is mostly a way to other dialogs.
#pragma once

#include "foundation/ghelper.h"

namespace house {

/// Opens a P above whatever is shown.
template <class P>
void openAbove() {
    ghelper::openDialogPanel<P>({.showCloseButton = true});
}

}  // namespace house
