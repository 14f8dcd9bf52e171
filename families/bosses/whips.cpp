#include "families/bosses/whips.h"

#include <cmath>

#include "engine/system/random.h"
#include "families/bosses/core.h"
#include "shapes/bosses/weapon_pool.h"

AimedBulletSlot gBoss2WhipUpperPool[5] = {};
AimedBulletSlot gBoss2WhipLowerPool[5] = {};

namespace {

constexpr int kLinks = 5;
constexpr float kLinkSpeeds[kLinks] = {260, 280, 300, 320, 340};

// The whip's point on the boss: x + 194, y + 144 shifted up or down by 100.
constexpr float kLaunchX = 194;
constexpr float kUpperLaunchY = 144 - 100;
constexpr float kLowerLaunchY = 144 + 100;

// The aim point lies this far right of and below the ship's corner.
constexpr float kAimInset = 24;

constexpr ContactBox kLinkBox{.xlo = 10, .xhi = 30, .ylo = 20, .yhi = 30};

void Fire(AimedBulletSlot (&whip)[kLinks], float launchY) {
  for (AimedBulletSlot& link : whip) {
    FireIdleRecord(link, [&](AimedBulletSlot& r) {
      r.x = gBoss2.x + kLaunchX;
      r.y = gBoss2.y + launchY;
      for (int j = 0; j < kLinks; ++j) whip[j].speed = kLinkSpeeds[j];
      r.dx = gPlayerX + kAimInset - r.x;
      r.dy = gPlayerY + kAimInset - r.y;
      r.angle = AimAngle(r.dx, r.dy);
    });
  }
}

// Link 0 decides for the whole chain; once it is parked every later link is parked too.
bool LeadHasLeft(const AimedBulletSlot& lead) {
  return lead.x + 20 < 0 || lead.x > 540 || lead.y + 20 < 0 || lead.y > 480;
}

void Move(AimedBulletSlot (&whip)[kLinks]) {
  for (AimedBulletSlot& link : whip) {
    if (link.active != 0) {
      link.y += std::sin(link.angle) * link.speed * gFrameSeconds;
      link.x += std::cos(link.angle) * link.speed * gFrameSeconds;
    }
    if (LeadHasLeft(whip[0]) || gBombActive == 1) ParkRecord(link);
    BossRecordTouches(link.x, link.y, kLinkBox);
  }
}

// Five passes draw the same lines over each other, each in colours of its own two random
// numbers; the frame shows the last pass. Segment j runs from link j to link j + 1, 6 + 2j
// pixels wide, red 250 - r, green 230 - 10j - g, blue 5.
void Draw(const AimedBulletSlot (&whip)[kLinks]) {
  for (int pass = 0; pass < 5; ++pass) {
    const int r = Rand() % 100;
    const int g = Rand() % 100;
    if (whip[0].active == 0) continue;
    for (int j = 0; j < kLinks - 1; ++j) {
      const int red = 250 - r;
      const int green = 230 - 10 * j - g;
      const int blue = 5;
      gvDraw::Line(Trunc(whip[j].x), Trunc(whip[j].y), Trunc(whip[j + 1].x), Trunc(whip[j + 1].y),
                   red | (green << 8) | (blue << 16), 6 + 2 * j);
    }
  }
}

}  // namespace

void Boss2WhipUpperDraw() { Draw(gBoss2WhipUpperPool); }
void Boss2WhipUpperFire() { Fire(gBoss2WhipUpperPool, kUpperLaunchY); }
void Boss2WhipUpperMove() { Move(gBoss2WhipUpperPool); }

void Boss2WhipLowerDraw() { Draw(gBoss2WhipLowerPool); }
void Boss2WhipLowerFire() { Fire(gBoss2WhipLowerPool, kLowerLaunchY); }
void Boss2WhipLowerMove() { Move(gBoss2WhipLowerPool); }
