#pragma once
// Waves and pool lists that more than one extra stage runs in the same order.
#include "scenes/extra_stages/frame.h"

// A diver's spawn and its five down spreads, straight down first, the wide slants last.
void Zak51DiverLeftWave();
void Zak51DiverRightWave();
// A wave diver's schedule and its four down spreads.
void WaveDiverLeftWave();
void WaveDiverRightWave();

extern const PoolCalls kCornerCurveLineBursts[8];
extern const PoolCalls kCrosserShots[12];  // the four crossers, three down spreads each
extern const PoolCalls kZak9FallerShots[5];
extern const PoolCalls kZak9FallerClusters[5];
extern const PoolCalls kZak8FlyerShots[3];
extern const PoolCalls kZak51DiverShots[10];   // left diver, then right diver
extern const PoolCalls kCornerDiverShots[10];  // top-left, then top-right
extern const PoolCalls kWaveDiverShots[8];
// The laser gunship's and the heavy's fans, the twin-beam ships' drops and the gunship's fan.
extern const PoolCalls kHeavyAndTwinBeamDrops[6];
