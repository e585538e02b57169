// Brings the assets up to date, then leads through the opening video to the login screen.
#pragma once

namespace loader {

/// Makes the progress screen the running scene, and checks for an update once it shows.
void createScene();

}  // namespace loader
