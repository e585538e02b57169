/*
 * Opens `PvpPanel` behind a guard that all calls share.
 */
#include "features/pvp/view/dialog.h"

#include "features/pvp/view/panels.h"
#include "foundation/dialog/OpenGuard.h"
#include "foundation/ghelper.h"

namespace pvp::dialog {

void show(Callback<> onClosed) {
    struct DialogGuard : OpenGuard, engine::Singleton<DialogGuard> {};
    if (!DialogGuard::getInstance().tryOpen()) return;

    ghelper::openDialogPanel<PvpPanel>({.showCloseButton = true}, [onClosed = std::move(onClosed)] {
        // Cleared before the callback, so that a callback which opens the dialog again is let
        // through.
        DialogGuard::getInstance().clear();
        onClosed();
    });
}

}  // namespace pvp::dialog
