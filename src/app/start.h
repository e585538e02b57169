// The start of the app on an existing context, for the program and for the journey driver alike.
#pragma once

#include "app/Settings.h"

namespace app {

/// Makes the process-wide settings and shows the update screen, which leads on to the login. An
/// error is printed by the error handler and thrown again.
void start(const Settings& settings);

}  // namespace app
