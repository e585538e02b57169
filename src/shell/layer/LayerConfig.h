// The icons of each layer.
#pragma once

#include "shell/icon/IconConfig.h"

/// The six buildings of the town.
extern const IconTable ClosedLayerConfig;
extern const IconTable HudLayerConfig;
extern const IconTable ControllerLayerConfig;

/// No scene has a layer for these two.
extern const IconTable DistanceLayerConfig;
extern const IconTable FarDistanceLayerConfig;
