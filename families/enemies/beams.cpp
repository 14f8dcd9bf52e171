/*
 * Runs the long beams of the laser gunships and twin-beam ships, one record per beam. The
 * functions at the end pair each record with its owner and a constant description, and three
 * shared helpers do the work. Fire places an idle record, Move slides and parks it, and Draw both
 * lengthens it and tests the ship, so a beam whose Draw is skipped neither grows nor kills.
 */
#include "families/enemies/beams.h"

#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/timer/timer.h"
#include "families/enemies/gunships.h"
#include "families/enemies/heavies.h"
#include "play/assets.h"
#include "play/park.h"
#include "play/player.h"
#include "play/profile.h"

BeamSlot gLaserGunshipABeam = {};
BeamSlot gLaserGunshipBBeam = {};

BeamSlot gZak54TwinBeamABeam1 = {};
BeamSlot gZak54TwinBeamABeam2 = {};
BeamSlot gZak54TwinBeamBBeam1 = {};
BeamSlot gZak54TwinBeamBBeam2 = {};
BeamSlot gZak54TwinBeamCBeam1 = {};
BeamSlot gZak54TwinBeamCBeam2 = {};

namespace {

// What sets one beam apart.
struct BeamKind {
  // Held by address because the picture number is a run-time variable that a constexpr object
  // cannot copy; DrawBeam reads it at each call.
  const int* picture;
  int32_t dx, dy;  // the muzzle, from the owner's truncated corner
  float speed;     // px per second to the left
  int32_t maxLength;
  // With -14 and 54, a beam at y 300 kills a ship whose y is 246 to 314.
  int32_t contactTop;  // the ship dies while y - its y lies in [contactTop, contactBottom]
  int32_t contactBottom;
  // At least maxLength to the left of 0, so even a full-length beam has its right end below x 0
  // when it parks.
  int32_t leftLimit;  // parked once x is below it
};

// clang-format off
constexpr BeamKind kGunshipBeam{
    .picture = &gImgLZ1, .dx = 85, .dy = 95, .speed = 520, .maxLength = 240, .contactTop = -14,
    .contactBottom = 54, .leftLimit = -270};
constexpr BeamKind kTwinBeam1{
    .picture = &gImgBLZS12, .dx = 100, .dy = 40, .speed = 420, .maxLength = 200, .contactTop = -24,
    .contactBottom = 54, .leftLimit = -200};
// The second muzzle sits 20 px right of the first and 55 px lower.
constexpr BeamKind kTwinBeam2{
    .picture = &gImgBLZS12, .dx = 120, .dy = 95, .speed = 420, .maxLength = 200, .contactTop = -24,
    .contactBottom = 54, .leftLimit = -200};
// clang-format on

template <class Owner>
void FireBeam(BeamSlot& b, const Owner& owner, const BeamKind& k) {
  // Guards a beam in flight from being moved back to the muzzle. After the start the beam no
  // longer follows its owner.
  if (b.active != 0) return;
  b.active = 1;
  b.x = Trunc(owner.x) + k.dx;
  b.y = Trunc(owner.y) + k.dy;
  b.length = 0;
  b.speed = k.speed;
}

void MoveBeam(BeamSlot& b, const BeamKind& k) {
  // The fraction is dropped, not carried over: 520 px/s over a 0.016 s frame is 8.32, so the beam
  // moves 8 px.
  if (b.active == 1) b.x -= Trunc(b.speed * gFrameSeconds);
  if (b.y > Profile().enemyBottomY || b.x < k.leftLimit) {
    b.active = 0;
    b.x = kIntParkX;
    b.y = kIntParkY;
  }
}

// The growth happens on every call, active or not, so an idle beam keeps its full length
// until the next Fire. The ship is tested here, not in Move.
void DrawBeam(BeamSlot& b, const BeamKind& k) {
  // Growth counts calls, not time: 240 px takes 60 draws, 200 px takes 50. Growing before the blit
  // and the test makes both use the same length.
  b.length += 4;
  if (b.length >= k.maxLength) b.length = k.maxLength;
  gvDraw::Blit(b.x, b.y, *k.picture, 0, 0, b.length, 20);
  if (gPlayerAlive == 0) return;
  const float ex = static_cast<float>(b.x) - gPlayerX;
  const float ey = static_cast<float>(b.y) - gPlayerY;
  // The reach to the right grows with the beam: at length 240 and x 300, ship x 240 to 510 is hit.
  // The active flag is not consulted, so the parking place must stay out of the ship's reach.
  if (ex >= static_cast<float>(30 - b.length) && ex <= 60 &&
      ey >= static_cast<float>(k.contactTop) && ey <= static_cast<float>(k.contactBottom)) {
    gPlayerAlive = 0;
  }
}

}  // namespace

void LaserGunshipABeamFire() { FireBeam(gLaserGunshipABeam, gLaserGunshipA, kGunshipBeam); }
void LaserGunshipABeamMove() { MoveBeam(gLaserGunshipABeam, kGunshipBeam); }
void LaserGunshipABeamDraw() { DrawBeam(gLaserGunshipABeam, kGunshipBeam); }
void LaserGunshipBBeamFire() { FireBeam(gLaserGunshipBBeam, gLaserGunshipB, kGunshipBeam); }
void LaserGunshipBBeamMove() { MoveBeam(gLaserGunshipBBeam, kGunshipBeam); }
void LaserGunshipBBeamDraw() { DrawBeam(gLaserGunshipBBeam, kGunshipBeam); }

// Both beams of a ship share the owner but have separate records, so each can be fired and parked
// without the other.
void Zak54TwinBeamABeam1Fire() { FireBeam(gZak54TwinBeamABeam1, gZak54TwinBeamA, kTwinBeam1); }
void Zak54TwinBeamABeam1Move() { MoveBeam(gZak54TwinBeamABeam1, kTwinBeam1); }
void Zak54TwinBeamABeam1Draw() { DrawBeam(gZak54TwinBeamABeam1, kTwinBeam1); }
void Zak54TwinBeamABeam2Fire() { FireBeam(gZak54TwinBeamABeam2, gZak54TwinBeamA, kTwinBeam2); }
void Zak54TwinBeamABeam2Move() { MoveBeam(gZak54TwinBeamABeam2, kTwinBeam2); }
void Zak54TwinBeamABeam2Draw() { DrawBeam(gZak54TwinBeamABeam2, kTwinBeam2); }
void Zak54TwinBeamBBeam1Fire() { FireBeam(gZak54TwinBeamBBeam1, gZak54TwinBeamB, kTwinBeam1); }
void Zak54TwinBeamBBeam1Move() { MoveBeam(gZak54TwinBeamBBeam1, kTwinBeam1); }
void Zak54TwinBeamBBeam1Draw() { DrawBeam(gZak54TwinBeamBBeam1, kTwinBeam1); }
void Zak54TwinBeamBBeam2Fire() { FireBeam(gZak54TwinBeamBBeam2, gZak54TwinBeamB, kTwinBeam2); }
void Zak54TwinBeamBBeam2Move() { MoveBeam(gZak54TwinBeamBBeam2, kTwinBeam2); }
void Zak54TwinBeamBBeam2Draw() { DrawBeam(gZak54TwinBeamBBeam2, kTwinBeam2); }
void Zak54TwinBeamCBeam1Fire() { FireBeam(gZak54TwinBeamCBeam1, gZak54TwinBeamC, kTwinBeam1); }
void Zak54TwinBeamCBeam1Move() { MoveBeam(gZak54TwinBeamCBeam1, kTwinBeam1); }
void Zak54TwinBeamCBeam1Draw() { DrawBeam(gZak54TwinBeamCBeam1, kTwinBeam1); }
void Zak54TwinBeamCBeam2Fire() { FireBeam(gZak54TwinBeamCBeam2, gZak54TwinBeamC, kTwinBeam2); }
void Zak54TwinBeamCBeam2Move() { MoveBeam(gZak54TwinBeamCBeam2, kTwinBeam2); }
void Zak54TwinBeamCBeam2Draw() { DrawBeam(gZak54TwinBeamCBeam2, kTwinBeam2); }
