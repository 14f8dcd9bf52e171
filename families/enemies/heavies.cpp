#include "families/enemies/heavies.h"

#include <cstdint>

#include "families/enemies/beams.h"
#include "families/enemies/lasers.h"
#include "play/profile.h"
#include "shapes/enemies/family.h"

HeavyEnemySlot gZak52Heavy = {};
HeavyEnemySlot gZak60HeavyA = {};
HeavyEnemySlot gZak60HeavyB = {};
HeavyEnemySlot gZak60HeavyC = {};
HeavyEnemySlot gZak54TwinBeamA = {};
HeavyEnemySlot gZak54TwinBeamB = {};
HeavyEnemySlot gZak54TwinBeamC = {};

BulletSlot gZak52HeavyFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamAFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamBFanDrop4Pool[4] = {};
BulletSlot gZak54TwinBeamCFanDrop6Pool[6] = {};

void Zak52HeavyHit() { gZak52Heavy.hit = 1; }
void Zak54TwinBeamAHit() { gZak54TwinBeamA.hit = 1; }
void Zak54TwinBeamBHit() { gZak54TwinBeamB.hit = 1; }
void Zak54TwinBeamCHit() { gZak54TwinBeamC.hit = 1; }
void Zak60HeavyAHit() { gZak60HeavyA.hit = 1; }
void Zak60HeavyBHit() { gZak60HeavyB.hit = 1; }
void Zak60HeavyCHit() { gZak60HeavyC.hit = 1; }

namespace {

// Path clock units per second.
constexpr float kPhaseRate = 45;
// Speed of the scripted legs, sideways; up and down use the record's vy.
constexpr float kLegSpeed = 250;

// --- Spawn ---

// Enters at the right edge, unless already in play. Hit points, attack clock, laser timers and
// the explosion's loop count carry over.
void SpawnHeavy(HeavyEnemySlot& s, float y) {
  s.x = 800;
  s.y = y;
  s.vx = 220;
  s.vy = 280;
  s.phase = 0;
  s.hit = 0;
  s.explosionFrame = 0;
  s.active = 1;
}

void SpawnHeavyAt(HeavyEnemySlot& s, int yBase) {
  if (s.active != 0) return;
  SpawnHeavy(s, static_cast<float>(yBase + Profile().playfieldTop + Rand() % 20));
}

// The twin-beam ships scatter around their height by the difference of two draws, the first
// drawn first.
void SpawnTwinBeam(HeavyEnemySlot& s, int yBase) {
  if (s.active != 0) return;
  const int up = Rand() % 20;
  const int down = Rand() % 20;
  SpawnHeavy(s, static_cast<float>(yBase + Profile().playfieldTop + (up - down)));
}

// --- The heavies' path script ---

enum class Leg { kEntry, kHold, kStill, kLeft, kRight, kUpLeft, kUpRight, kDownLeft, kDownRight };

struct PathBand {
  float from, to;
  Leg leg;
};

// The script around the hold point; after 600 it resumes at 51, so the entry runs once.
constexpr PathBand kHeavyPath[] = {
    {0, 50, Leg::kEntry},      {51, 70, Leg::kHold},        {71, 80, Leg::kUpLeft},
    {81, 90, Leg::kDownRight}, {91, 100, Leg::kDownLeft},   {101, 110, Leg::kUpRight},
    {111, 150, Leg::kHold},    {151, 170, Leg::kLeft},      {171, 190, Leg::kStill},
    {191, 210, Leg::kRight},   {211, 240, Leg::kHold},      {241, 260, Leg::kDownLeft},
    {261, 320, Leg::kStill},   {321, 340, Leg::kUpRight},   {341, 380, Leg::kHold},
    {381, 410, Leg::kUpLeft},  {411, 440, Leg::kDownRight}, {441, 460, Leg::kDownLeft},
    {461, 480, Leg::kUpRight}, {481, 600, Leg::kHold},
};

// The mirrored script of Zak60HeavyC: the loops turn the other way, and two bands start one
// unit later, so a frame just past 260 or 460 moves nothing.
constexpr PathBand kHeavyPathMirrored[] = {
    {0, 50, Leg::kEntry},        {51, 70, Leg::kHold},      {71, 80, Leg::kDownRight},
    {81, 90, Leg::kUpLeft},      {91, 100, Leg::kUpRight},  {101, 110, Leg::kDownLeft},
    {111, 150, Leg::kHold},      {151, 170, Leg::kLeft},    {171, 190, Leg::kStill},
    {191, 210, Leg::kRight},     {211, 240, Leg::kHold},    {241, 260, Leg::kDownLeft},
    {262, 320, Leg::kStill},     {321, 340, Leg::kUpRight}, {341, 380, Leg::kHold},
    {381, 410, Leg::kDownRight}, {411, 440, Leg::kUpLeft},  {441, 460, Leg::kUpRight},
    {462, 480, Leg::kDownLeft},  {481, 600, Leg::kHold},
};

constexpr float kPathEnd = 601;
constexpr float kPathRestart = 51;

void RunLeg(HeavyEnemySlot& s, Leg leg) {
  const float dt = gFrameSeconds;
  // clang-format off
  switch (leg) {
    case Leg::kEntry: s.x -= s.vx * dt; break;
    case Leg::kHold:
      s.x = 520;
      s.y = static_cast<float>(Profile().heavyHoldY);
      s.vx = 0;
      break;
    case Leg::kStill: break;
    case Leg::kLeft: s.x -= kLegSpeed * dt; break;
    case Leg::kRight: s.x += kLegSpeed * dt; break;
    case Leg::kUpLeft: s.y -= s.vy * dt; s.x -= kLegSpeed * dt; break;
    case Leg::kUpRight: s.y -= s.vy * dt; s.x += kLegSpeed * dt; break;
    case Leg::kDownLeft: s.y += s.vy * dt; s.x -= kLegSpeed * dt; break;
    case Leg::kDownRight: s.y += s.vy * dt; s.x += kLegSpeed * dt; break;
  }
  // clang-format on
}

// One Move of a heavy: the clock advances, the band holding it moves the ship, and `calls`
// fires what the script fires at that clock; then the ship is parked once out of bounds.
template <std::size_t B, class Calls>
void MoveHeavy(HeavyEnemySlot& s, const PathBand (&path)[B], Calls calls) {
  if (s.active == 1) {
    s.phase += kPhaseRate * gFrameSeconds;
    for (const PathBand& b : path) {
      if (b.from <= s.phase && s.phase <= b.to) RunLeg(s, b.leg);
    }
    calls(s.phase);
    if (s.phase >= kPathEnd) s.phase = kPathRestart;
  }
  if (s.x < -260 || s.x > 800 || s.y < -200 || s.y > static_cast<float>(Profile().enemyBottomY)) {
    ParkRecord(s);
  }
}

bool InRange(float phase, float from, float to) { return from <= phase && phase <= to; }

// --- Draw and explosion ---

// The heavies' extra debris: five 40 x 40 cells flying apart with the frame.
void DrawHeavyDebris(int x, int y, int f) {
  BlitExplosionCell(x + 55, y + 35, gImgZBAK2B, f);
  BlitDebrisCell(x + 75 + 4 * f, y + 55 + 6 * f, gImgZBAK6B, f);
  BlitDebrisCell(x + 75 - 6 * f, y + 55 - 5 * f, gImgZBAK6B, f);
  BlitDebrisCell(x + 75 + 6 * f, y + 55 - 3 * f, gImgZBAK6B, f);
  BlitDebrisCell(x + 75 - 6 * f, y + 55 + 6 * f, gImgZBAK6B, f);
  BlitDebrisCell(x + 75 - 5 * f, y + 55 + 5 * f, gImgZBAK6B, f);
}

// The sprite, or one explosion step: 8 frames a loop, the sound at each loop's start, and after
// the fourth loop the record is parked. A heavy explodes only while active and keeps its hit
// flag raised when parked (so it stays silent and undrawn until spawned again); a twin-beam
// ship explodes wherever it is and is cleared.
void DrawHeavy(HeavyEnemySlot& s, int sprite, int width, int height, bool heavy) {
  const int x = Trunc(s.x);
  const int y = Trunc(s.y);
  if (s.hit <= 0) {
    gvDraw::Blit(x, y, sprite, 0, 0, width, height);
    return;
  }
  if (heavy && s.active != 1) return;
  const int f = s.explosionFrame;
  for (const ExplosionCell& c : kLargeShipExplosion) {
    BlitExplosionCell(x + c.dx, y + c.dy, c.small ? gImgZBAK2B : gImgZBAK3B, f);
  }
  if (heavy) DrawHeavyDebris(x, y, f);
  if (f == 0) gvSound::Play(gSndBOM, -1);
  s.explosionFrame += 1;
  if (s.explosionFrame > 7) {
    s.explosionFrame = 0;
    s.explosionLoops += 1;
  }
  if (s.explosionLoops > 3) {
    if (!heavy) s.hit = 0;
    s.active = 0;
    s.explosionFrame = 0;
    s.explosionLoops = 0;
    s.x = kParkX;
    s.y = kParkY;
  }
}

void DrawHeavy(HeavyEnemySlot& s) { DrawHeavy(s, gImgZAK60, 240, 180, true); }
void DrawTwinBeam(HeavyEnemySlot& s) { DrawHeavy(s, gImgZAK54, 200, 150, false); }

// --- The twin-beam ships' crossing ---

// Three hops: the entry (or a stand, once vx is 0), a stop with both beams, a leg at 250 px/s;
// the clock then starts over.
void MoveTwinBeam(HeavyEnemySlot& s, void (*beam1)(), void (*beam2)()) {
  if (s.active == 1) {
    const float dt = gFrameSeconds;
    s.phase += kPhaseRate * dt;
    if (InRange(s.phase, 0, 50)) s.x -= s.vx * dt;
    if (InRange(s.phase, 51, 70)) {
      s.vx = 0;
      beam1();
      beam2();
    }
    if (InRange(s.phase, 71, 120)) s.x -= kLegSpeed * dt;
    if (s.phase >= 121) s.phase = 0;
  }
  if (s.x < -200 || s.x > 810 || s.y < -150 || s.y > static_cast<float>(Profile().enemyBottomY)) {
    ParkRecord(s);
  }
}

// --- Fans ---

// A fan's Fire: each idle record in turn is set in play, and each time one is, every record of
// the pool (those in flight too) is placed at its point from the ship.
struct FanPoint {
  float dx, dy;
};
template <std::size_t N>
void FireFan(BulletSlot (&pool)[N], const HeavyEnemySlot& ship, const FanPoint (&points)[N]) {
  for (BulletSlot& b : pool) {
    if (b.active != 0) continue;
    b.active = 1;
    for (std::size_t j = 0; j < N; ++j) {
      pool[j].x = ship.x + points[j].dx;
      pool[j].y = ship.y + points[j].dy;
    }
  }
}

// Draw of a fan: every record, parked ones too, shows its animation cell and moves on to the
// next.
template <std::size_t N>
void DrawFan(BulletSlot (&pool)[N], int picture, int32_t cells) {
  for (BulletSlot& b : pool) {
    const int a = b.animFrame;
    gvDraw::Blit(Trunc(b.x), Trunc(b.y), picture, 20 * a, 0, 20 * a + 20, 20);
    b.animFrame = NextAnimFrame(b.animFrame, cells);
  }
}

// The twin-beam ships' falling fans. Every active record processed also drifts the pool's
// outer records sideways once (`drift` by record index, px per second), so the spread grows
// with the number of records in flight.
template <std::size_t N>
void MoveTwinBeamFan(BulletSlot (&pool)[N], float fallSpeed, const float (&drift)[N]) {
  const float dt = gFrameSeconds;
  for (BulletSlot& b : pool) {
    if (b.active == 1) {
      b.vy = fallSpeed;
      b.y += b.vy * dt;
      for (std::size_t j = 0; j < N; ++j) pool[j].x += drift[j] * dt;
    }
    if (b.y > static_cast<float>(Profile().enemyBottomY) || gBombActive == 1) ParkRecord(b);
    TouchPlayer(b.x, b.y, kBurstBox);
  }
}

constexpr FanPoint kZak52FanPoints[4] = {{130, 40}, {90, 40}, {90, 140}, {130, 140}};
constexpr float kZak52FanRise[4] = {-35, -20, 20, 35};
constexpr FanPoint kTwinBeamFan4Points[4] = {{120, 90}, {120, 120}, {60, 120}, {60, 90}};
constexpr FanPoint kTwinBeamFan6Points[6] = {{120, 60}, {120, 105}, {120, 120},
                                             {60, 120}, {60, 105},  {60, 60}};
constexpr float kTwinBeamFan4Drift[4] = {20, 0, 0, -20};
constexpr float kTwinBeamFan6Drift[6] = {28, 14, 0, 0, -14, -28};

}  // namespace

// --- Zak52Heavy ---

void Zak52HeavySpawn() { SpawnHeavyAt(gZak52Heavy, 150); }

void Zak52HeavyMove() {
  MoveHeavy(gZak52Heavy, kHeavyPath, [](float phase) {
    if (InRange(phase, 51, 70)) Zak52HeavyFanDrop4Fire();
    if (InRange(phase, 176, 190) || InRange(phase, 276, 290) || InRange(phase, 306, 320)) {
      Zak52HeavyCurlLaserASchedule();
    }
    if (InRange(phase, 500, 540)) Zak52HeavyCurlLaserBSchedule();
  });
}

void Zak52HeavyDraw() { DrawHeavy(gZak52Heavy, gImgZAK52, 260, 200, true); }

void Zak52HeavyFanDrop4Fire() { FireFan(gZak52HeavyFanDrop4Pool, gZak52Heavy, kZak52FanPoints); }

void Zak52HeavyFanDrop4Move() {
  const float dt = gFrameSeconds;
  for (int i = 0; i < 4; ++i) {
    BulletSlot& b = gZak52HeavyFanDrop4Pool[i];
    if (b.active == 1) {
      b.vx = 170;
      b.x -= b.vx * dt;
      b.y += kZak52FanRise[i] * dt;
    }
    if (b.x < -20 || gBombActive == 1) ParkRecord(b);
    TouchPlayer(b.x, b.y, kBurstBox);
  }
}

void Zak52HeavyFanDrop4Draw() { DrawFan(gZak52HeavyFanDrop4Pool, gImgVAL2024, 24); }

// --- Zak60 heavies ---

void Zak60HeavyASpawn() { SpawnHeavyAt(gZak60HeavyA, 150); }
void Zak60HeavyAMove() {
  MoveHeavy(gZak60HeavyA, kHeavyPath, [](float) {});
}
void Zak60HeavyADraw() { DrawHeavy(gZak60HeavyA); }

void Zak60HeavyBSpawn() { SpawnHeavyAt(gZak60HeavyB, 140); }
void Zak60HeavyBMove() {
  MoveHeavy(gZak60HeavyB, kHeavyPath, [](float) {});
}
void Zak60HeavyBDraw() { DrawHeavy(gZak60HeavyB); }

void Zak60HeavyCSpawn() { SpawnHeavyAt(gZak60HeavyC, 160); }
void Zak60HeavyCMove() {
  MoveHeavy(gZak60HeavyC, kHeavyPathMirrored, [](float) {});
}
void Zak60HeavyCDraw() { DrawHeavy(gZak60HeavyC); }

// --- Zak54 twin-beam ships ---

void Zak54TwinBeamASpawn() { SpawnTwinBeam(gZak54TwinBeamA, 165); }
void Zak54TwinBeamAMove() {
  MoveTwinBeam(gZak54TwinBeamA, Zak54TwinBeamABeam1Fire, Zak54TwinBeamABeam2Fire);
}
void Zak54TwinBeamADraw() { DrawTwinBeam(gZak54TwinBeamA); }
void Zak54TwinBeamAFanDrop4Fire() {
  FireFan(gZak54TwinBeamAFanDrop4Pool, gZak54TwinBeamA, kTwinBeamFan4Points);
}
void Zak54TwinBeamAFanDrop4Move() {
  MoveTwinBeamFan(gZak54TwinBeamAFanDrop4Pool, 150, kTwinBeamFan4Drift);
}
void Zak54TwinBeamAFanDrop4Draw() { DrawFan(gZak54TwinBeamAFanDrop4Pool, gImgVAL201, 7); }

void Zak54TwinBeamBSpawn() { SpawnTwinBeam(gZak54TwinBeamB, 25); }
void Zak54TwinBeamBMove() {
  MoveTwinBeam(gZak54TwinBeamB, Zak54TwinBeamBBeam1Fire, Zak54TwinBeamBBeam2Fire);
}
void Zak54TwinBeamBDraw() { DrawTwinBeam(gZak54TwinBeamB); }
void Zak54TwinBeamBFanDrop4Fire() {
  FireFan(gZak54TwinBeamBFanDrop4Pool, gZak54TwinBeamB, kTwinBeamFan4Points);
}
void Zak54TwinBeamBFanDrop4Move() {
  MoveTwinBeamFan(gZak54TwinBeamBFanDrop4Pool, 140, kTwinBeamFan4Drift);
}
void Zak54TwinBeamBFanDrop4Draw() { DrawFan(gZak54TwinBeamBFanDrop4Pool, gImgVAL201, 7); }

void Zak54TwinBeamCSpawn() { SpawnTwinBeam(gZak54TwinBeamC, 325); }
void Zak54TwinBeamCMove() {
  MoveTwinBeam(gZak54TwinBeamC, Zak54TwinBeamCBeam1Fire, Zak54TwinBeamCBeam2Fire);
}
void Zak54TwinBeamCDraw() { DrawTwinBeam(gZak54TwinBeamC); }
void Zak54TwinBeamCFanDrop6Fire() {
  FireFan(gZak54TwinBeamCFanDrop6Pool, gZak54TwinBeamC, kTwinBeamFan6Points);
}
void Zak54TwinBeamCFanDrop6Move() {
  MoveTwinBeamFan(gZak54TwinBeamCFanDrop6Pool, 150, kTwinBeamFan6Drift);
}
void Zak54TwinBeamCFanDrop6Draw() { DrawFan(gZak54TwinBeamCFanDrop6Pool, gImgVAL201, 7); }
