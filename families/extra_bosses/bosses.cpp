/*
 * Drives five bosses from constant tables: a movement script, flame rows, a body size and a
 * hand-over row for each, passed to helpers that all five share. Move steps a boss block along its
 * script, Draw shows the body at the resulting position and then runs the defeat step, and Hit
 * marks the block for the next Draw. The block is the state these calls share; the tables do not
 * change. Bosses 5 and 7 also own an entrance record for the picture that rises before the body
 * comes down.
 */
#include "families/extra_bosses/bosses.h"

#include <array>
#include <cstddef>
#include <limits>

#include "play/assets.h"
#include "shapes/bosses/body.h"

BossState<> gBoss4 = {};
BossState<> gBoss5 = {};
BossState<> gBoss6 = {};
BossState<> gBoss7 = {};
BossState<> gBoss8 = {};

// The small blasts come first here, but DefeatStep is given the big ones first.
BossExplosionSlot gBoss4SmallBlasts[6] = {};
BossExplosionSlot gBoss4BigBlasts[8] = {};
BossExplosionSlot gBoss5SmallBlasts[6] = {};
BossExplosionSlot gBoss5BigBlasts[8] = {};
BossExplosionSlot gBoss6SmallBlasts[6] = {};
BossExplosionSlot gBoss6BigBlasts[8] = {};
BossExplosionSlot gBoss7SmallBlasts[6] = {};
BossExplosionSlot gBoss7BigBlasts[8] = {};
BossExplosionSlot gBoss8SmallBlasts[6] = {};
BossExplosionSlot gBoss8BigBlasts[8] = {};

BossEntrance gBoss5Entrance = {};
// The header binds gBoss7Entrance to this same object, so a write through either name is seen
// through both.
BossEntrance gBoss7FlyBy = {};

int gImgBoss4 = 0;
int gImgBoss5 = 0;
int gImgBoss5Entrance = 0;
int gImgBoss6 = 0;
int gImgBoss7 = 0;
int gImgBoss8 = 0;

namespace {

// Upper end of a Loop window. With no finite end, a long frame that carries the clock far past the
// script still lands in the window and restarts the path.
constexpr float kForever = std::numeric_limits<float>::infinity();

using PathRows = std::span<const PathWindow>;

// Puts the rows of b after those of a at compile time. The order counts, because windows that hold
// the same clock value act in row order. Boss 5's script comes to 5 + 7 + 1 = 13 rows.
template <std::size_t A, std::size_t B>
constexpr std::array<PathWindow, A + B> Join(const std::array<PathWindow, A>& a,
                                             const std::array<PathWindow, B>& b) {
  std::array<PathWindow, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// For kPlace, a and b are a position, set again for as long as the window holds the clock, so the
// boss stands still there.
constexpr PathWindow Place(float lo, float hi, float x, float y, bool openLow = false) {
  return {.lo = lo, .hi = hi, .openLow = openLow, .action = PathAction::kPlace, .a = x, .b = y};
}
// For kFly, a and b are a velocity. A clock value in a gap between windows, such as 90.5 between
// 90 and 91, moves nothing.
constexpr PathWindow Fly(float lo, float hi, float vx, float vy) {
  return {.lo = lo, .hi = hi, .openLow = false, .action = PathAction::kFly, .a = vx, .b = vy};
}
// Past the end of the script the clock goes back to `restart`.
constexpr PathWindow Loop(float at, float restart) {
  // clang-format off
  return {.lo = at, .hi = kForever, .openLow = false, .action = PathAction::kSetClock,
          .a = restart, .b = 0};
  // clang-format on
}

// Boss 4 slides right, off the right edge of the screen, shows again at (240, 90), weaves
// and dives, then loops through its dives from the centre.
// clang-format off
constexpr PathWindow kBoss4Path[] = {
    Place(0, 30, 640, 90, true),
    Fly(31, 75, 104, 0),
    Place(75, 90, 240, 90),
    Fly(91, 115, 60, 0),
    Fly(116, 140, -60, 0),
    Place(141, 162, 240, 90),
    Fly(162, 171, 0, 80),
    Fly(172, 190, -80, 0),
    Fly(191, 200, 0, 80),
    Fly(201, 210, 50, 100),
    Fly(211, 220, -50, -100),
    Fly(221, 230, 50, -100),
    Fly(231, 240, -50, 100),
    Place(240, 250, 0, 100),
    Fly(250, 260, 0, 150),
    Fly(261, 280, 0, -150),
    Fly(281, 290, 0, 150),
    Fly(291, 300, 100, 200),
    Fly(301, 310, -100, -200),
    Fly(311, 320, 100, -200),
    Fly(321, 330, -100, 200),
    Loop(331, 80),
};

// The sway that bosses 5, 6 and 7 loop through once they are down: right, left, right, and
// a diamond.
constexpr std::array<PathWindow, 7> kSway = {
    Fly(162, 171, 80, 0),   Fly(172, 190, -80, 0),  Fly(191, 200, 80, 0),
    Fly(201, 210, 100, 50), Fly(211, 220, -100, -50), Fly(221, 230, -100, 50),
    Fly(231, 240, 100, -50),
};

// Boss 5: its entrance picture rises across the screen, then the body comes down from above.
constexpr std::array<PathWindow, 5> kBoss5Entry = {
    PathWindow{.lo = 0, .hi = 20, .openLow = false, .action = PathAction::kEntranceStart,
               .a = 80, .b = 480, .speed = 400},
    PathWindow{.lo = 21, .hi = 59, .openLow = true, .action = PathAction::kEntranceRise,
               .a = 80, .b = 0},
    Place(60, 90, 130, -460, true),
    Fly(91, 135, 0, 100),
    Place(135, 162, 130, 0),
};
// clang-format on
constexpr auto kBoss5Path = Join(Join(kBoss5Entry, kSway), std::array{Loop(241, 151)});

// The descent runs from clock 91 to 135, which is 4.4 s at 10 units per second. At 80 px/s that is
// 352 px, from y -360 to about -8; the last Place then sets y to 0, so the frame rate does not
// change the resting height.
constexpr std::array<PathWindow, 3> kBoss6Entry = {
    Place(0, 90, 90, -360),
    Fly(91, 135, 0, 80),
    Place(135, 162, 90, 0),
};
// The restart value 151 lies inside the Place window 135 to 162, so each lap starts again from
// (90, 0) and errors from uneven frames do not add up. A lap is 241 - 151 = 90 units, or 9 s. The
// sway itself sums to zero: 72 - 144 + 72 px across, then a closed diamond.
constexpr auto kBoss6Path = Join(Join(kBoss6Entry, kSway), std::array{Loop(241, 151)});

// Boss 7: a copy of its body flies up across the screen, then the body comes down from
// above; after the sway it weaves a wider diamond.
// clang-format off
constexpr std::array<PathWindow, 5> kBoss7Entry = {
    PathWindow{.lo = 0, .hi = 13, .openLow = false, .action = PathAction::kEntranceStart,
               .a = 70, .b = 480, .speed = 2550},
    PathWindow{.lo = 14, .hi = 59, .openLow = true, .action = PathAction::kEntranceRise,
               .a = 70, .b = 0},
    Place(60, 90, 70, -400, true),
    Fly(91, 135, 0, 93),
    Place(135, 162, 70, 0),
};
// Place at 241 removes what the sway left over before the wider figure starts. Each leg lasts 19
// units, so 100 px/s gives 190 px against 90 px in the sway. The restart at 145 again falls in the
// Place window 135 to 162.
constexpr std::array<PathWindow, 6> kBoss7Weave = {
    Place(241, 250, 70, 0),      Fly(251, 270, 100, 50),  Fly(271, 290, -100, -50),
    Fly(291, 310, -100, 50),     Fly(311, 330, 100, -50), Loop(331, 145),
};
// clang-format on
constexpr auto kBoss7Path = Join(Join(kBoss7Entry, kSway), kBoss7Weave);

// clang-format off
constexpr PathWindow kBoss8Path[] = {
    Place(0, 30, 80, -400, true),
    Fly(31, 74, 0, 86),
    Place(75, 100, 80, 0),
    Fly(101, 130, 40, 0),
    Fly(131, 190, -40, 0),
    Fly(191, 220, 40, 0),
    Loop(221, 80),
};

// The later bosses keep the same coordinates on both display profiles.
constexpr PathStage kOnScreen{.placeOffsetY = 0, .entrance = nullptr};
// Holds the address of the picture handle, not its value, so a later change of the handle is seen
// here.
const PathEntrance kBoss5EntranceShow{
    .record = &gBoss5Entrance, .picture = &gImgBoss5Entrance, .width = 480, .height = 480};
// Uses the body's own handle and the same 500 x 400 size as kBoss7Body; change both together.
const PathEntrance kBoss7FlyByShow{
    .record = &gBoss7FlyBy, .picture = &gImgBoss7, .width = 500, .height = 400};
// Scripts with entrance rows need a stage like this one, since kOnScreen has a null entrance.
const PathStage kBoss5Stage{.placeOffsetY = 0, .entrance = &kBoss5EntranceShow};
const PathStage kBoss7Stage{.placeOffsetY = 0, .entrance = &kBoss7FlyByShow};

// Damage flames: they run 28 px down per frame (19 px for boss 4's outer pair) over their
// ten cells, then jump back.
constexpr FlameRow kBoss4Flames[] = {
    {.maxHp = 90, .stepX = 0, .stepY = 28, .count = 2, .dx = {120, 200}, .dy = {30, 30}},
    {.maxHp = 70, .stepX = 0, .stepY = 19, .count = 2, .dx = {40, 280}, .dy = {-50, -50}},
};
constexpr FlameRow kBoss5Flames[] = {
    {.maxHp = 60, .stepX = 0, .stepY = 28, .count = 3, .dx = {30, 270, 150}, .dy = {20, 20, 100}},
};
// Boss 5's pattern moved 40 px right, which is half of the 80 px by which this body is wider (460
// against 380).
constexpr FlameRow kBoss6Flames[] = {
    {.maxHp = 70, .stepX = 0, .stepY = 28, .count = 3, .dx = {70, 310, 190}, .dy = {20, 20, 100}},
};
// The inner pair has the higher limit, so the flames start near the middle at 90 hit points and
// spread outwards at 70. Both pairs are centred on dx 210.
constexpr FlameRow kBoss7Flames[] = {
    {.maxHp = 90, .stepX = 0, .stepY = 28, .count = 2, .dx = {150, 270}, .dy = {70, 70}},
    {.maxHp = 70, .stepX = 0, .stepY = 28, .count = 2, .dx = {90, 330}, .dy = {0, 0}},
};
constexpr FlameRow kBoss8Flames[] = {
    {.maxHp = 90, .stepX = 0, .stepY = 28, .count = 2, .dx = {180, 220}, .dy = {130, 130}},
    {.maxHp = 70, .stepX = 0, .stepY = 28, .count = 2, .dx = {120, 280}, .dy = {70, 70}},
};

constexpr BossBody kBoss4Body{.width = 400, .height = 300, .flames = kBoss4Flames};
constexpr BossBody kBoss5Body{.width = 380, .height = 460, .flames = kBoss5Flames};
constexpr BossBody kBoss6Body{.width = 460, .height = 400, .flames = kBoss6Flames};
constexpr BossBody kBoss7Body{.width = 500, .height = 400, .flames = kBoss7Flames};
constexpr BossBody kBoss8Body{.width = 480, .height = 400, .flames = kBoss8Flames};
// clang-format on

// Every later boss hands over to one fixed mode, whatever the course.
constexpr int kModeAfterBoss5 = 7;
constexpr int kModeAfterBoss6 = 8;
constexpr int kModeEnding = 10;
// clang-format off
constexpr HandOver kBoss4HandOver[] = {
    {.courseFlag = nullptr, .nextMode = kModeEnding, .wipeSteps = 30}};
// The null flag ties the row to no course, so a single row is enough.
constexpr HandOver kBoss5HandOver[] = {
    {.courseFlag = nullptr, .nextMode = kModeAfterBoss5, .wipeSteps = 30}};
constexpr HandOver kBoss6HandOver[] = {
    {.courseFlag = nullptr, .nextMode = kModeAfterBoss6, .wipeSteps = 30}};
constexpr HandOver kBoss7HandOver[] = {
    {.courseFlag = nullptr, .nextMode = kModeEnding, .wipeSteps = 60}};
constexpr HandOver kBoss8HandOver[] = {
    {.courseFlag = nullptr, .nextMode = kModeEnding, .wipeSteps = 60}};
// clang-format on

}  // namespace

// Only marks the hit; the flag stays set until the boss is next drawn, so several hits between two
// draws show as one.
void Boss4Hit() { BossHit(gBoss4); }
void Boss5Hit() { BossHit(gBoss5); }
void Boss6Hit() { BossHit(gBoss6); }
void Boss7Hit() { BossHit(gBoss7); }
void Boss8Hit() { BossHit(gBoss8); }

void Boss4Move() { FollowPath(gBoss4, kBoss4Path, kOnScreen); }
// The joined scripts are std::array objects, passed as a span; they have static storage, so the
// span stays valid.
void Boss5Move() { FollowPath(gBoss5, PathRows(kBoss5Path), kBoss5Stage); }
void Boss6Move() { FollowPath(gBoss6, PathRows(kBoss6Path), kOnScreen); }
void Boss7Move() { FollowPath(gBoss7, PathRows(kBoss7Path), kBoss7Stage); }
void Boss8Move() { FollowPath(gBoss8, kBoss8Path, kOnScreen); }

// The body has to be drawn first: the last defeat step resets the boss block, and a body drawn
// after it would use the reset position.
void Boss4Draw() {
  DrawBossBody(gBoss4, gImgBoss4, gImgZBAK3B, kBoss4Body);
  Boss4Defeat();
}
void Boss5Draw() {
  DrawBossBody(gBoss5, gImgBoss5, gImgZBAK3B, kBoss5Body);
  Boss5Defeat();
}
void Boss6Draw() {
  DrawBossBody(gBoss6, gImgBoss6, gImgZBAK3B, kBoss6Body);
  Boss6Defeat();
}
void Boss7Draw() {
  DrawBossBody(gBoss7, gImgBoss7, gImgZBAK3B, kBoss7Body);
  Boss7Defeat();
}
void Boss8Draw() {
  DrawBossBody(gBoss8, gImgBoss8, gImgZBAK3B, kBoss8Body);
  Boss8Defeat();
}

// Progress is counted in calls, so a second call in the same frame runs the sequence at double
// pace.
void Boss4Defeat() {
  DefeatStep(gBoss4, gBoss4BigBlasts, gBoss4SmallBlasts, {440, 320, 310}, kBoss4HandOver);
}
void Boss5Defeat() {
  DefeatStep(gBoss5, gBoss5BigBlasts, gBoss5SmallBlasts, {380, 320, 320}, kBoss5HandOver);
}
void Boss6Defeat() {
  DefeatStep(gBoss6, gBoss6BigBlasts, gBoss6SmallBlasts, {460, 330, 330}, kBoss6HandOver);
}
void Boss7Defeat() {
  DefeatStep(gBoss7, gBoss7BigBlasts, gBoss7SmallBlasts, {500, 350, 350}, kBoss7HandOver);
}
void Boss8Defeat() {
  DefeatStep(gBoss8, gBoss8BigBlasts, gBoss8SmallBlasts, {480, 320, 320}, kBoss8HandOver);
}
