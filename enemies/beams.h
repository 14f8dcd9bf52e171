#pragma once
// The eight beams: one for each laser gunship, two for each twin-beam ship. A parked beam
// lies at x -500, y 500.
#include "enemies/records.h"

// Beams of the laser gunships.
extern BeamSlot gLaserGunshipABeam;
extern BeamSlot gLaserGunshipBBeam;

// Beams of the twin-beam ships.
extern BeamSlot gZak54TwinBeamABeam1;
extern BeamSlot gZak54TwinBeamABeam2;
extern BeamSlot gZak54TwinBeamBBeam1;
extern BeamSlot gZak54TwinBeamBBeam2;
extern BeamSlot gZak54TwinBeamCBeam1;
extern BeamSlot gZak54TwinBeamCBeam2;
