// Stage 8: the fallers, flyers, divers, the gunship, the laser gunship, the heavy and the
// twin-beam ships, then boss 8 with its fan volleys, its ring and its spread bombs, on a
// clock of 20 units a second and without music.
#include "scenes/extra_stages/stage_includes.h"

namespace {

// Boss 8 fires its nine spread bombs directly, on every frame of the rows that name them;
// each fills only the free records of its pool.
void Boss8BombFires() {
  // The nine pools filled here are moved and drawn through kBoss8Weapons. A bomb added to this
  // function needs its pair there too, or its records would be filled and then neither moved nor
  // shown by that list.
  Boss8Bomb2AFire();
  Boss8Bomb2BFire();
  Boss8Bomb2CFire();
  Boss8Bomb3AFire();
  Boss8Bomb3BFire();
  Boss8Bomb3CFire();
  Boss8Bomb3DFire();
  Boss8Bomb3EFire();
  Boss8Bomb4Fire();
}

// The first rows open at 20, so each cycle starts with 20 quiet counts, while the last rows run
// right up to the wrap at 1220. At counter 1020 five attacks are open: fan drops B, C, D and E
// (800 to 1220) and the ring (1000 to 1050). Fan drops D and E have rows that meet at 800, which
// keeps them firing from 460 to the wrap.
constexpr TimetableRow kBoss8Timetable[] = {
    {20, 80, Boss8FanDrop5DSchedule},    {20, 80, Boss8FanDrop5ESchedule},
    {80, 160, Boss8FanDrop5BSchedule},   {80, 160, Boss8FanDrop5CSchedule},
    {160, 260, Boss8FanDrop5ASchedule},  {260, 360, Boss8Ring30Schedule},
    {360, 460, Boss8FanDrop5ASchedule},  {390, 460, Boss8BombFires},
    {460, 800, Boss8Ring30Schedule},     {460, 800, Boss8FanDrop5DSchedule},
    {460, 800, Boss8FanDrop5ESchedule},  {800, 1220, Boss8FanDrop5DSchedule},
    {800, 1220, Boss8FanDrop5ESchedule}, {800, 1220, Boss8FanDrop5BSchedule},
    {800, 1220, Boss8FanDrop5CSchedule}, {1000, 1050, Boss8Ring30Schedule},
    {1140, 1200, Boss8BombFires},
};

// clang-format off
constexpr StageWindow kFallerTallWindows[] = {
    {30, 100, {FallerTallSpawn, FallerTallShotDownFire, FallerTallShotDownLeftFire}},
    {30, 100, {FallerTallShotDownRightFire}},
};
// The spawn and the five shot directions are spread over two rows with equal bounds. Move both
// rows together, or some directions would fire without the others.
constexpr StageWindow kFallerWideWindows[] = {
    {100, 220, {FallerWideSpawn, FallerWideShotDownFire, FallerWideShotDownLeftFire}},
    {100, 220,
     {FallerWideShotDownRightFire, FallerWideShotDownLeftWideFire,
      FallerWideShotDownRightWideFire}},
};
// Stage 7 has a table of the same name with other bounds. The unnamed namespace gives each file
// its own copy, so the two do not clash at link time.
constexpr StageWindow kZak8FlyerWindows[] = {
    {220, 400, {Zak8FlyerSpawn, Zak8FlyerShotLeftFire, Zak8FlyerShotLeftDownFire}},
    {220, 400, {Zak8FlyerShotLeftUpFire}},
};
constexpr StageWindow kZak9FallerWindows[] = {
    {400, 550, {Zak9FallerSpawn, Zak9FallerShotDownFire, Zak9FallerShotDownLeftFire}},
    {400, 550,
     {Zak9FallerShotDownRightFire, Zak9FallerShotDownLeftWideFire,
      Zak9FallerShotDownRightWideFire}},
};
// The three windows last 5, 2.5 and 3.5 seconds at 20 units a second. They equal those of the
// right-hand table, so the waves come from both sides at once.
constexpr StageWindow kDiverLeftWindows[] = {
    {800, 900, {Zak51DiverLeftWave}},
    {1120, 1170, {Zak51DiverLeftWave}},
    {1480, 1550, {Zak51DiverLeftWave}},
};
constexpr StageWindow kDiverRightWindows[] = {
    {800, 900, {Zak51DiverRightWave}},
    {1120, 1170, {Zak51DiverRightWave}},
    {1480, 1550, {Zak51DiverRightWave}},
};
// Both waves fire straight down and have no slanted shots, unlike the corner divers of stage 7.
// The second wave ends at 1650 and is the last spawn window of the stage, which leaves 150 units,
// or seven and a half seconds, before the boss window opens at 1800.
constexpr StageWindow kCornerDiverLeftWindows[] = {
    {700, 800, {CornerDiverTopLeftSpawn, CornerDiverTopLeftShotDownFire}},
    {1550, 1650, {CornerDiverTopLeftSpawn, CornerDiverTopLeftShotDownFire}},
};
constexpr StageWindow kCornerDiverRightWindows[] = {
    {700, 800, {CornerDiverTopRightSpawn, CornerDiverTopRightShotDownFire}},
    {1550, 1650, {CornerDiverTopRightSpawn, CornerDiverTopRightShotDownFire}},
};
// The centre spread has no gate here, whereas in stage 6 it needs boost. The left and right
// spreads wait for boost in both stages.
constexpr StageWindow kGunshipBWindows[] = {
    {400, 770, {GunshipBSpawn, GunshipBSpread5Schedule}},
    {400, 770, {GunshipBSpread5LeftSchedule, GunshipBSpread5RightSchedule}, FireGate::Boost},
};
constexpr StageWindow kLaserGunshipBWindows[] = {
    {600, 690, {LaserGunshipBSpawn, Zak52HeavySpawn}},
    {770, 790, {LaserGunshipBSpawn, Zak52HeavySpawn}},
    {1000, 1050, {LaserGunshipBSpawn, Zak52HeavySpawn}},
    {1200, 1250, {LaserGunshipBSpawn, Zak52HeavySpawn}},
    {1350, 1400, {LaserGunshipBSpawn, Zak52HeavySpawn}},
};
constexpr StageWindow kTwinBeamABWindows[] = {
    {250, 300, {Zak54TwinBeamASpawn, Zak54TwinBeamBSpawn}},
    {700, 750, {Zak54TwinBeamASpawn, Zak54TwinBeamBSpawn}},
    {1250, 1300, {Zak54TwinBeamASpawn, Zak54TwinBeamBSpawn}},
};
// The rows are not in clock order: the one at 1070 opens before the one at 1300 listed above it.
// Any code that reads this table must test each row by itself and not stop at the first one still
// to come.
constexpr StageWindow kTwinBeamCWindows[] = {
    {1300, 1350, {Zak54TwinBeamCSpawn, Zak50GunshipSpawn}},
    {1070, 1120, {Zak54TwinBeamCSpawn, Zak50GunshipSpawn}},
    {1400, 1480, {Zak54TwinBeamCSpawn, Zak50GunshipSpawn}},
};

// Stage8Enemies() names each table itself, so this list has to be kept in step with it by hand.
// The order here follows the order of its calls.
constexpr StageWindowTable kStage8WindowTables[] = {
    {"faller tall", kFallerTallWindows},
    {"faller wide", kFallerWideWindows},
    {"flyer", kZak8FlyerWindows},
    {"faller", kZak9FallerWindows},
    {"diver left", kDiverLeftWindows},
    {"diver right", kDiverRightWindows},
    {"corner diver top left", kCornerDiverLeftWindows},
    {"corner diver top right", kCornerDiverRightWindows},
    {"gunship", kGunshipBWindows},
    {"laser gunship and heavy", kLaserGunshipBWindows},
    {"twin beams A and B", kTwinBeamABWindows},
    {"twin beam C and gunship", kTwinBeamCWindows},
};
// clang-format on

void Stage8Enemies() {
  // The clock is read once, so that the twelve window checks of this frame use the same value.
  const float clock = gStageClock;
  // The first four kinds, the tall and wide fallers, the flyer and Zak9Faller, take two steps a
  // frame before their single draw, whatever the boost and the fire level are. The ships and
  // divers further down take one.
  FallerTallMove();
  FallerTallMove();
  FallerTallDraw();
  RunStageWindows(kFallerTallWindows, clock);
  FallerWideMove();
  FallerWideMove();
  FallerWideDraw();
  RunStageWindows(kFallerWideWindows, clock);
  Zak8FlyerMove();
  Zak8FlyerMove();
  Zak8FlyerDraw();
  RunStageWindows(kZak8FlyerWindows, clock);
  Zak9FallerMove();
  Zak9FallerMove();
  Zak9FallerDraw();
  RunStageWindows(kZak9FallerWindows, clock);

  // The windows run after the move and draw, so a wave started now is first moved and shown on the
  // next frame. Each side has its own table and is finished before the other begins.
  Zak51DiverLeftMove();
  Zak51DiverLeftDraw();
  RunStageWindows(kDiverLeftWindows, clock);
  Zak51DiverRightMove();
  Zak51DiverRightDraw();
  RunStageWindows(kDiverRightWindows, clock);
  CornerDiverTopLeftMove();
  CornerDiverTopLeftDraw();
  RunStageWindows(kCornerDiverLeftWindows, clock);
  CornerDiverTopRightMove();
  CornerDiverTopRightDraw();
  RunStageWindows(kCornerDiverRightWindows, clock);

  GunshipBMove();
  GunshipBDraw();
  RunStageWindows(kGunshipBWindows, clock);
  // Both ships come from the rows of one table, so both pools are handled before it runs. The
  // twin-beam blocks below pair their pools in the same way.
  LaserGunshipBMove();
  LaserGunshipBDraw();
  Zak52HeavyMove();
  Zak52HeavyDraw();
  RunStageWindows(kLaserGunshipBWindows, clock);
  Zak54TwinBeamAMove();
  Zak54TwinBeamADraw();
  Zak54TwinBeamBMove();
  Zak54TwinBeamBDraw();
  RunStageWindows(kTwinBeamABWindows, clock);
  Zak54TwinBeamCMove();
  Zak54TwinBeamCDraw();
  Zak50GunshipMove();
  Zak50GunshipDraw();
  RunStageWindows(kTwinBeamCWindows, clock);
}

// Each attack of kBoss8Timetable has its pair here, including the nine bombs filled by
// Boss8BombFires(). The list runs without a test of the attack counter, so shots outlive the row
// that started them.
constexpr PoolCalls kBoss8Weapons[] = {
    {Boss8FanDrop5DMove, Boss8FanDrop5DDraw}, {Boss8FanDrop5EMove, Boss8FanDrop5EDraw},
    {Boss8FanDrop5BMove, Boss8FanDrop5BDraw}, {Boss8FanDrop5CMove, Boss8FanDrop5CDraw},
    {Boss8FanDrop5AMove, Boss8FanDrop5ADraw}, {Boss8Ring30Move, Boss8Ring30Draw},
    {Boss8Bomb2AMove, Boss8Bomb2ADraw},       {Boss8Bomb2BMove, Boss8Bomb2BDraw},
    {Boss8Bomb2CMove, Boss8Bomb2CDraw},       {Boss8Bomb3AMove, Boss8Bomb3ADraw},
    {Boss8Bomb3BMove, Boss8Bomb3BDraw},       {Boss8Bomb3CMove, Boss8Bomb3CDraw},
    {Boss8Bomb3DMove, Boss8Bomb3DDraw},       {Boss8Bomb3EMove, Boss8Bomb3EDraw},
    {Boss8Bomb4Move, Boss8Bomb4Draw},
};
// A named function is needed because the frame plan takes it as earlyWeapons. Stage8Weapons()
// leaves this list out; adding it there would move the boss shots twice a frame.
void Stage8BossWeapons() { MoveDrawAll(kBoss8Weapons); }

// Kept apart from the wide faller's shots because the two are sped up by different settings: this
// list by fire level 2, the other by boost.
constexpr PoolCalls kFallerTallShots[] = {
    {FallerTallShotDownMove, FallerTallShotDownDraw},
    {FallerTallShotDownLeftMove, FallerTallShotDownLeftDraw},
    {FallerTallShotDownRightMove, FallerTallShotDownRightDraw},
};
constexpr PoolCalls kFallerWideShots[] = {
    {FallerWideShotDownMove, FallerWideShotDownDraw},
    {FallerWideShotDownLeftMove, FallerWideShotDownLeftDraw},
    {FallerWideShotDownRightMove, FallerWideShotDownRightDraw},
    {FallerWideShotDownLeftWideMove, FallerWideShotDownLeftWideDraw},
    {FallerWideShotDownRightWideMove, FallerWideShotDownRightWideDraw},
};
constexpr PoolCalls kGunshipBBoosted[] = {
    {GunshipBSpread5LeftMove, GunshipBSpread5LeftDraw},
    {GunshipBSpread5RightMove, GunshipBSpread5RightDraw},
};
constexpr PoolCalls kGunshipBPlain[] = {
    {GunshipBSpread5Move, GunshipBSpread5Draw},
};

void Stage8Weapons() {
  // Boost and level are separate settings and can hold at the same time. Level 2 is tested exactly
  // here, so any other level leaves the tall faller and flyer shots at one step, whereas stage 6
  // speeds up its aimed shots at any level but 1.
  const bool boost = gEnemyFireBoost == 1;
  const bool level2 = gEnemyFireLevel == 2;
  MoveDrawAll(kFallerTallShots);
  // A move without a draw: the shots were drawn just before at their first step, and the second
  // step shows on the next frame. The lists below repeat the pattern, the flyer shots with the
  // level and the wide and Zak9 faller shots with boost.
  if (level2) MoveAll(kFallerTallShots);
  MoveDrawAll(kFallerWideShots);
  if (boost) MoveAll(kFallerWideShots);
  MoveDrawAll(kZak8FlyerShots);
  if (level2) MoveAll(kZak8FlyerShots);
  MoveDrawAll(kZak9FallerShots);
  if (boost) MoveAll(kZak9FallerShots);
  // From here on the shots take one step a frame from these calls, with no extra move for level or
  // boost.
  MoveDrawAll(kZak51DiverShots);
  MoveDrawAll(kCornerDiverShots);
  MoveDrawAll(kHeavyAndTwinBeamDrops);
  // The lists hold two entries and one, so they are arrays of different types. Turning one into a
  // span gives both branches a common type that keeps the length.
  MoveDrawAll(boost ? std::span<const PoolCalls>(kGunshipBBoosted) : kGunshipBPlain);
}

}  // namespace

std::span<const StageWindowTable> Stage8WindowTables() { return kStage8WindowTables; }

// clang-format off
const BossPhasePlan kBoss8Phase{
    .windowLow = 1800, .windowHigh = 11100,     // window on the stage clock
    // attacks once it has lost 20 of its 1220 hit points
    .gateHigh = 1200,
    .wrapAt = 1220, .wrapTo = 0,                // the counter starts again at 0
    .timeoutLow = 11000, .timeoutHigh = 11100,  // time-out
    .beforeMove = {},
    .timetable = kBoss8Timetable,
    .move = Boss8Move,
    .draw = Boss8Draw,
    .defeat = Boss8Defeat,
};
// clang-format on

// No music of its own, the boss weapons before the enemies, and the processor given up once
// after each present.
const ExtraStageFrame kStage8Frame{.music = nullptr,
                                   .clockRate = 20,
                                   .background = VerticalScroll8,
                                   .starsRange = 300,
                                   .starsMin = 300,
                                   .boss = &kBoss8Phase,
                                   .bossHp = &gBoss8.hp,
                                   .bossAttackCounter = &gBoss8.attackCounter,
                                   .earlyWeapons = Stage8BossWeapons,
                                   .enemies = Stage8Enemies,
                                   .weapons = Stage8Weapons,
                                   .yieldAfterPresent = true,
                                   .continueBombs = 5};

// At 20 units a second from a clock of 0, the boss window at 1800 opens after 90 seconds and the
// time-out at 11000 comes after 550. The boss must fall from 1220 to about 1200 hit points before
// it attacks, so the gate has to be changed along with its starting hit points.
void SceneStage8() { RunExtraStageFrame(kStage8Frame); }

ExtraStageParts Stage8Parts() {
  // Boss8BombFires is named too, although the frame plan does not hold it: it is reached through
  // two rows of the boss timetable. Static storage keeps the array valid after the return.
  static constexpr NamedCall kCalls[] = {
      {"Stage8BossWeapons", Stage8BossWeapons},
      {"Stage8Enemies", Stage8Enemies},
      {"Stage8Weapons", Stage8Weapons},
      {"Boss8BombFires", Boss8BombFires},
  };
  // Names the five pool lists defined in this file. The shared lists that Stage8Weapons() also
  // runs, such as kZak8FlyerShots, are not repeated here.
  static constexpr NamedPools kPools[] = {
      {"boss 8 weapons", kBoss8Weapons},       {"faller tall shots", kFallerTallShots},
      {"faller wide shots", kFallerWideShots}, {"gunship B boosted", kGunshipBBoosted},
      {"gunship B plain", kGunshipBPlain},
  };
  return {.calls = kCalls, .pools = kPools, .boostedMoves = {}};
}
