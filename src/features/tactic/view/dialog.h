// Opens the formation editor.
#pragma once

namespace tactic::dialog {

/// Does nothing while an editor that was asked for less than three seconds ago is still there.
void show();

}  // namespace tactic::dialog
