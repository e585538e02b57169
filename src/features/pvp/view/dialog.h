// Opens the friend-battle dialog.
#pragma once

#include "foundation/common/Callback.h"

namespace pvp::dialog {

/// Does nothing while a dialog that was asked for less than three seconds ago is still there. The
/// dialog takes the invitation push over, and has given it up again when it calls `onClosed`.
void show(Callback<> onClosed = nullptr);

}  // namespace pvp::dialog
