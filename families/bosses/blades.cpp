#include "families/bosses/blades.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "families/bosses/core.h"
#include "play/assets.h"
#include "play/profile.h"
#include "shapes/bosses/weapon_pool.h"

BladeSlot gBoss2BladeRing36Pool[36] = {};
BladeSlot gBoss2BladeRing72Pool[72] = {};
BladeSlot gBoss3BladeRing36Pool[36] = {};
BladeSlot gBoss3BladeRing72Pool[72] = {};
BladeSlot gBoss3BladeRing108Pool[108] = {};

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = kPi + kPi;

constexpr int kRingSize = 36;
constexpr int kBladeSize = 59;  // the blade's square, and its source cell (0, 0, 59, 59)

// One ring of 36 blades: its speed and where its blades leave on the right and at the
// bottom. The bottom exit of the first ring follows the playfield (480, or 540 on the
// 800 x 600 screen); the second and third rings of the 108-ring keep 480.
struct BladeRing {
  float speed;
  float rightExit;
  bool bottomFollowsPlayfield;
};

// clang-format off
constexpr BladeRing kSingleRing[] = {
    {.speed = 180, .rightExit = 800, .bottomFollowsPlayfield = true},
};
constexpr BladeRing kTripleRing[] = {
    {.speed = 110, .rightExit = 800, .bottomFollowsPlayfield = true},
    {.speed = 120, .rightExit = 640, .bottomFollowsPlayfield = false},
    {.speed = 130, .rightExit = 640, .bottomFollowsPlayfield = false},
};
// clang-format on

// Blades leave once past x -60 or y -60 on the left and at the top.
constexpr float kExitLeft = -60;
constexpr float kExitTop = -60;

constexpr ContactBox kBladeBox{.xlo = -30, .xhi = 30, .ylo = -20, .yhi = 30};

// What sets one family apart: its pool, its boss's corner, its picture and its rings.
template <std::size_t N>
struct BladeFamily {
  BladeSlot (&pool)[N];
  const float& bossX;
  const float& bossY;
  const int& picture;
  const BladeRing* rings;
  int ringCount;
};

template <std::size_t N>
const BladeRing& RingOf(const BladeFamily<N>& f, std::size_t k) {
  const std::size_t ring = f.ringCount == 1 ? 0 : k / kRingSize;
  return f.rings[ring];
}

// Throws record k in direction index a: -a x (2 pi / 36) radians, worked out in double and
// kept as a float.
template <std::size_t N>
void Fire(const BladeFamily<N>& f, int k, int a) {
  if (k < 0 || static_cast<std::size_t>(k) >= N) return;
  FireIdleRecord(f.pool[k], [&](BladeSlot& r) {
    r.x = f.bossX + 170;
    r.y = f.bossY + 120;
    r.speed = RingOf(f, static_cast<std::size_t>(k)).speed;
    r.direction = static_cast<float>(-static_cast<double>(a) * (kTwoPi / kRingSize));
  });
}

// A blade flies away from its direction: index 0 left, 9 down, 18 right, 27 up.
template <std::size_t N>
void Move(const BladeFamily<N>& f) {
  const float playfieldBottom = static_cast<float>(Profile().enemyBottomY);
  auto advance = [](BladeSlot& r) {
    r.y -= std::sin(r.direction) * r.speed * gFrameSeconds;
    r.x -= std::cos(r.direction) * r.speed * gFrameSeconds;
  };
  auto outside = [&](const BladeSlot& r) {
    const BladeRing& ring = RingOf(f, static_cast<std::size_t>(&r - f.pool));
    const float bottom = ring.bottomFollowsPlayfield ? playfieldBottom : 480.0f;
    return r.x > ring.rightExit || r.x < kExitLeft || r.y > bottom || r.y < kExitTop;
  };
  MoveBossFloatPool(f.pool, advance, outside, BombRule::kParks, kBladeBox);
}

// Every blade is turned by its direction in whole degrees, truncated: the angle handed to
// the blit is 10a for direction index a, or 10a - 1 where the float direction falls just
// short. Parked blades lie outside the clip rectangle and are rejected before any pixel.
template <std::size_t N>
void Draw(const BladeFamily<N>& f) {
  for (BladeSlot& r : f.pool) {
    r.drawAngle = Trunc(static_cast<double>(r.direction) * 180.0 / kPi);
    // The blit turns by the angle modulo 360; taking it here first keeps a far-out direction
    // from overflowing the negation.
    const int angle = static_cast<int>(-(static_cast<int64_t>(r.drawAngle) % 360));
    const int x = Trunc(r.x);
    const int y = Trunc(r.y);
    gvDraw::BlitRotate(x, y, x + kBladeSize, y + kBladeSize, angle, f.picture, 0, 0, kBladeSize,
                       kBladeSize);
  }
}

// The 36-rings (and the 108-ring): the counter goes back to 10 once it reaches 360, before
// the comparisons, and slot s = 1 to 35 is due at 10 s.
// clang-format off
constexpr CounterWrap kTenStepWrap{.at = 360, .to = 10, .when = WrapPoint::kBeforeFiring};
// The 72-rings: back to 0 at 72, before the comparisons; slot s = 1 to 71 is due at s.
constexpr CounterWrap kEveryCallWrap{.at = 72, .to = 0, .when = WrapPoint::kBeforeFiring};
// clang-format on

void ScheduleTenStep(int32_t& counter, void (*fire)(int, int)) {
  RunCounterSchedule(counter, kTenStepWrap, [&](int32_t c) {
    FireSpacedSlots(c, 10, 1, 35, [&](int s) { fire(s - 1, s - 1); });
  });
}

void ScheduleEveryCall(int32_t& counter, void (*fire)(int, int)) {
  RunCounterSchedule(counter, kEveryCallWrap, [&](int32_t c) {
    FireSpacedSlots(c, 1, 1, 71, [&](int s) { fire(s - 1, (s - 1) % kRingSize); });
  });
}

// The 108-ring throws the three records of one direction together, in ascending order.
void ScheduleThreeRings(int32_t& counter, void (*fire)(int, int)) {
  RunCounterSchedule(counter, kTenStepWrap, [&](int32_t c) {
    FireSpacedSlots(c, 10, 1, 35, [&](int s) {
      for (int ring = 0; ring < 3; ++ring) fire(s - 1 + ring * kRingSize, s - 1);
    });
  });
}

// clang-format off
const BladeFamily<36> kBoss2BladeRing36{
    .pool = gBoss2BladeRing36Pool, .bossX = gBoss2.x, .bossY = gBoss2.y, .picture = gImgBLW21,
    .rings = kSingleRing, .ringCount = 1};
const BladeFamily<72> kBoss2BladeRing72{
    .pool = gBoss2BladeRing72Pool, .bossX = gBoss2.x, .bossY = gBoss2.y, .picture = gImgBLW21,
    .rings = kSingleRing, .ringCount = 1};
const BladeFamily<36> kBoss3BladeRing36{
    .pool = gBoss3BladeRing36Pool, .bossX = gBoss3.x, .bossY = gBoss3.y, .picture = gImgBLW31,
    .rings = kSingleRing, .ringCount = 1};
const BladeFamily<72> kBoss3BladeRing72{
    .pool = gBoss3BladeRing72Pool, .bossX = gBoss3.x, .bossY = gBoss3.y, .picture = gImgBLW21,
    .rings = kSingleRing, .ringCount = 1};
const BladeFamily<108> kBoss3BladeRing108{
    .pool = gBoss3BladeRing108Pool, .bossX = gBoss3.x, .bossY = gBoss3.y, .picture = gImgBLW31,
    .rings = kTripleRing, .ringCount = 3};
// clang-format on

}  // namespace

void Boss2BladeRing36Draw() { Draw(kBoss2BladeRing36); }
void Boss2BladeRing36Fire(int k, int a) { Fire(kBoss2BladeRing36, k, a); }
void Boss2BladeRing36Schedule() {
  ScheduleTenStep(gBoss2.scheduleCounters[6], Boss2BladeRing36Fire);
}
void Boss2BladeRing36Move() { Move(kBoss2BladeRing36); }

void Boss2BladeRing72Draw() { Draw(kBoss2BladeRing72); }
void Boss2BladeRing72Fire(int k, int a) { Fire(kBoss2BladeRing72, k, a); }
void Boss2BladeRing72Schedule() {
  ScheduleEveryCall(gBoss2.scheduleCounters[7], Boss2BladeRing72Fire);
}
void Boss2BladeRing72Move() { Move(kBoss2BladeRing72); }

void Boss3BladeRing36Draw() { Draw(kBoss3BladeRing36); }
void Boss3BladeRing36Fire(int k, int a) { Fire(kBoss3BladeRing36, k, a); }
void Boss3BladeRing36Schedule() {
  ScheduleTenStep(gBoss3.scheduleCounters[3], Boss3BladeRing36Fire);
}
void Boss3BladeRing36Move() { Move(kBoss3BladeRing36); }

void Boss3BladeRing72Draw() { Draw(kBoss3BladeRing72); }
void Boss3BladeRing72Fire(int k, int a) { Fire(kBoss3BladeRing72, k, a); }
void Boss3BladeRing72Schedule() {
  ScheduleEveryCall(gBoss3.scheduleCounters[4], Boss3BladeRing72Fire);
}
void Boss3BladeRing72Move() { Move(kBoss3BladeRing72); }

void Boss3BladeRing108Draw() { Draw(kBoss3BladeRing108); }
void Boss3BladeRing108Fire(int k, int a) { Fire(kBoss3BladeRing108, k, a); }
void Boss3BladeRing108Schedule() {
  ScheduleThreeRings(gBoss3.scheduleCounters[5], Boss3BladeRing108Fire);
}
void Boss3BladeRing108Move() { Move(kBoss3BladeRing108); }
