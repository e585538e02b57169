// The start of the app on an existing context, for the program and for the journey driver alike.
#pragma once

#include "app/Settings.h"
#include "engine/gfx/Window.h"

namespace app {

/// Makes the process-wide settings and shows the update screen, which leads on to the login. An
/// error is printed by the error handler and thrown again.
void start(const Settings& settings);

/// As the program starts: the window opens, then the game starts in it, then the sound opens. The
/// loader of libraries lets one thread at a time, and the start loads libraries of its own.
void startInWindow(const Settings& settings, engine::WindowOptions window);

}  // namespace app
