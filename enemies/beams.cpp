/*
 * Holds the one definition of each beam record, put in its empty initial state at program start.
 */
#include "enemies/beams.h"

BeamSlot gLaserGunshipABeam = {};
BeamSlot gLaserGunshipBBeam = {};

BeamSlot gZak54TwinBeamABeam1 = {};
BeamSlot gZak54TwinBeamABeam2 = {};
BeamSlot gZak54TwinBeamBBeam1 = {};
BeamSlot gZak54TwinBeamBBeam2 = {};
BeamSlot gZak54TwinBeamCBeam1 = {};
BeamSlot gZak54TwinBeamCBeam2 = {};
