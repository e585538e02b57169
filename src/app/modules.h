// The one ordered list of what registers itself for the whole run.
#pragma once

namespace app {

/// Called once, after the update and before the first login screen.
void registerModules();

}  // namespace app
