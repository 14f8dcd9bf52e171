#pragma once
// The record types shared by every enemy family and its weapon pools. Positions are the
// top-left corner of the picture in screen pixels; speeds are pixels per second (applied
// as speed x gFrameSeconds) unless a field says otherwise; flags hold 0 or 1.
//
// An idle record is parked: active 0 and far outside the playfield, so that draws are
// clipped away and no shot or ship can touch it.
#include <cstdint>

// One enemy of the basic families, the single gunships and the straight-line families of
// the extra stages.
struct EnemySlot {
  int32_t explosionLoops;     // explosion loops completed
  int32_t explosionFrame;     // explosion frame within the loop
  int32_t explosionFrameAlt;  // the explosion frame of the families that count it here
  float x, y;
  float vx, vy;
  int32_t hitTestOff;  // the hit passes test the record only while it is 0
  int32_t active;
  int32_t hit;  // set by the hit setter; the explosion runs while it is above 0
};

// One enemy of the two diagonal crossers of the extra stages; they count their explosion in
// explosionFrame.
struct CrosserSlot {
  int32_t explosionLoops;
  int32_t explosionFrame;
  float x, y;
  float vx, vy;
  int32_t hitTestOff;
  int32_t active;
  int32_t hit;
};

// One enemy of a formation family: five records started one after another by the family's
// schedule, most of them along a path driven by phase.
struct WaveEnemySlot {
  int32_t explosionLoops;
  int32_t explosionFrame;
  int32_t waveTimer;  // the slot's own formation counter
  float phase;        // the path clock, in phase units
  float x, y;
  float vx, vy;
  int32_t hitTestOff;
  int32_t active;
  int32_t hit;
};

// One large enemy that takes several hits: the heavies, the twin-beam ships, the second
// laser gunship and the gunship of the extra stages.
struct HeavyEnemySlot {
  int32_t explosionLoops;
  int32_t explosionFrame;
  int32_t explosionFrameAlt;  // the explosion frame of the extra stages' gunship
  int32_t tripleLaserTimer;
  int32_t attackClock;  // advanced by the stage scene while the enemy is damaged
  int32_t curlLaserATimer;
  int32_t curlLaserBTimer;
  float x, y;
  float vx, vy;
  float phase;      // the path clock, in phase units
  float hitPoints;  // set by the wave reset, lowered by the hit passes
  int32_t hitTestOff;
  int32_t active;
  int32_t hit;
};

// One straight bullet; also one segment of the small enemies' lasers and one bullet of a
// falling fan, drop, arc or bomb.
struct BulletSlot {
  int32_t animFrame;      // the picture cell drawn next, in the animated pools
  int32_t scheduleTimer;  // the record's own fire counter, in the scheduled pools
  float x, y;
  float vx, vy;
  int32_t active;
};

// One bullet flying along an angle: aimed shots, line bursts, volleys, spreads, rings and
// whip links.
struct AimedBulletSlot {
  int32_t animFrame;
  int32_t volleyTimer;  // the record's own volley counter, in the scheduled pools
  float x, y;
  float dx, dy;  // the aim vector computed at fire time
  float angle;   // radians; 0 points right, pi/2 down
  float speed;
  int32_t active;
};

// One segment of an enemy's triple laser; integer positions, whole pixels per frame.
struct LaserSegment {
  int32_t x, y;
  int32_t step;   // pixels per frame to the left
  int32_t drift;  // pixels per frame up or down (the outer rows)
  int32_t active;
};

// One segment of a curl laser (enemy or boss); integer positions, its own path clock.
struct CurlLaserSegment {
  float phase;
  int32_t x, y;
  int32_t step;  // pixels per frame along the path
  int32_t active;
};

// One horizontal beam, sliding left while it grows to the right.
struct BeamSlot {
  int32_t length;  // drawn length in pixels from the left end
  int32_t x, y;    // integer position of the left end
  float speed;     // pixels per second to the left
  int32_t active;
};
