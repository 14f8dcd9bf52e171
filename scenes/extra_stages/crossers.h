#pragma once
// The crosser windows that stages 5 and 6 share.
#include "scenes/stage.h"

// The diagonal and the side crosser pairs in the windows of stages 5 and 6: in each window
// the left crosser spawns, fires straight down and down-left only under the fire boost and
// always down-right; then the right crosser spawns, fires straight down only under the boost,
// always down-left and down-right only under the boost. So each fires always towards the
// middle and outward only under the boost.
extern const StageWindow kDiagonalCrosserOutwardWindows[21];
extern const StageWindow kSideCrosserOutwardWindows[21];
