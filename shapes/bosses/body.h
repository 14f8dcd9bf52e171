#pragma once
// The steps every boss's body shares, whatever its stage: the hit setter, the movement script
// read from a table of clock windows, the draw with the damage flames, and the defeat
// sequence that ends in a wipe to the next mode. Each boss supplies only its tables.
#include <cstddef>
#include <span>

#include "shapes/bosses/records.h"

// --- Movement script ---

// What one window of a movement script does while it holds.
enum class PathAction {
  kPlace,          // x := a, y := b (+ the script's vertical offset)
  kFly,            // x += a per second, y += b per second
  kSetClock,       // path clock := a
  kEntranceStart,  // show the entrance picture where it is, then put it at (a, b), rising
                   // at `speed` pixels per second
  kEntranceRise,   // show the entrance picture where it is, then x := a and it rises; once
                   // it has left the top of the screen it is put away
};

// One window of a movement script. The window holds a path clock c when lo < c <= hi (an
// open lower bound) or lo <= c <= hi.
struct PathWindow {
  float lo, hi;
  bool openLow;
  PathAction action;
  float a, b;
  float speed = 0;
};

// The picture a boss shows before its body comes in, and the record that carries it.
struct PathEntrance {
  BossEntrance* record;
  const int* picture;
  int width, height;
};

// How a boss's script meets the screen: the offset added to every placed y (the playfield
// top for the first three bosses, none for the later ones), and its entrance, if any.
struct PathStage {
  float placeOffsetY;
  const PathEntrance* entrance;
};

// The path clock advances 10 units per second and every window that holds the new value
// acts, in table order. Each window reads the clock as the windows before it left it, so
// after the clock is sent back no later window of the same call applies.
template <std::size_t N>
void FollowPath(BossState<N>& boss, std::span<const PathWindow> path, const PathStage& stage);

// --- Body and damage flames ---

// One row of a boss's flame table: while 0 < hit points <= maxHp, a flame at each offset
// from the boss's corner, shifted by (stepX, stepY) pixels per flame frame.
struct FlameRow {
  float maxHp;
  int stepX, stepY;
  int count;
  int dx[3], dy[3];
};

struct BossBody {
  int width, height;  // the body picture, drawn whole
  std::span<const FlameRow> flames;
};

// Draws the body at the boss's truncated position (a set hit flag is cleared; the picture is
// the same either way), then the flames of every row whose range holds, rows in table order,
// as flame cell f of `flamePicture`, and advances f, 0 to 9, every call.
template <std::size_t N>
void DrawBossBody(BossState<N>& boss, int picture, int flamePicture, const BossBody& body);

// --- Hit and defeat ---

// hitFlag := 1 and the explosion sound, once per call. The hit passes lower the hit points.
template <std::size_t N>
void BossHit(BossState<N>& boss);

// The area over which a boss's blasts are scattered: width x height from the boss's corner,
// the big blasts shifted 100 px and the small ones 40 px to the left.
struct BlastField {
  int width;
  int bigHeight, smallHeight;
};

// The mode that follows a defeated boss: when `courseFlag` is null or above 0, a wipe of
// `wipeSteps` steps over to `nextMode`. The rows are tested in order.
struct HandOver {
  const int* courseFlag;
  int nextMode;
  int wipeSteps;
};

// The hand-over of a defeated boss to the scenes, which set it at start-up: it resets every
// pool and boss and then, for each row of `handOver` that holds, wipes over to the row's
// mode. While no hook is set a defeat hands over nothing.
using BossHandOverHook = void (*)(std::span<const HandOver> handOver);
void SetBossHandOverHook(BossHandOverHook hook);

// One step of the boss's defeat sequence; nothing while its hit points are above 0. Each
// step shows every blast where the previous step scattered it, scatters it anew over the
// boss, sounds the explosion and advances the defeat timer by 10 per second. Between 20 and
// 60 every step scores 100; between 50 and 60 the stage music stops; past 70 the boss's
// rows go to the hand-over hook.
template <std::size_t N>
void DefeatStep(BossState<N>& boss, BossExplosionSlot (&big)[8], BossExplosionSlot (&small)[6],
                const BlastField& field, std::span<const HandOver> handOver);
