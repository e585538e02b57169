// The tables through which the shell reaches the features.
#pragma once

#include <initializer_list>

#include "shell/activity/AbstractActivity.h"
#include "shell/icon/IconChecks.h"

/// Created and started with the main scene. Their order is that of the first requests.
extern const std::initializer_list<ActivityRow> BaseActivityConfig;
/// Made anew at each opening.
extern const std::initializer_list<ActivityRow> ActivityConfig;
/// The visibility checks that the HUD's rows name.
extern const std::initializer_list<IconCheckRow> IconCheckConfig;
