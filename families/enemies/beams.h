#pragma once
// The eight beams: one for each laser gunship, two for each twin-beam ship. A parked beam
// lies at the integer parking place (play/park.h).
#include "shapes/enemies/records.h"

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

// Fire lays an idle beam from its owner's hull (the owner's corner truncated, plus the beam's
// offset) with length 0; a beam in flight is left alone. Move slides an active beam left by
// whole pixels (the speed times the frame step, truncated) and parks any beam past its left
// limit or the bottom. Draw grows the beam by 4 px up to its maximum (parked beams too),
// shows it, and ends the ship when it lies in the beam. A bomb leaves the beams alone.
void LaserGunshipABeamFire();
void LaserGunshipABeamMove();
void LaserGunshipABeamDraw();
void LaserGunshipBBeamFire();
void LaserGunshipBBeamMove();
void LaserGunshipBBeamDraw();
void Zak54TwinBeamABeam1Fire();
void Zak54TwinBeamABeam1Move();
void Zak54TwinBeamABeam1Draw();
void Zak54TwinBeamABeam2Fire();
void Zak54TwinBeamABeam2Move();
void Zak54TwinBeamABeam2Draw();
void Zak54TwinBeamBBeam1Fire();
void Zak54TwinBeamBBeam1Move();
void Zak54TwinBeamBBeam1Draw();
void Zak54TwinBeamBBeam2Fire();
void Zak54TwinBeamBBeam2Move();
void Zak54TwinBeamBBeam2Draw();
void Zak54TwinBeamCBeam1Fire();
void Zak54TwinBeamCBeam1Move();
void Zak54TwinBeamCBeam1Draw();
void Zak54TwinBeamCBeam2Fire();
void Zak54TwinBeamCBeam2Move();
void Zak54TwinBeamCBeam2Draw();
