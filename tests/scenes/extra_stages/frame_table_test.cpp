// The boss phase plans of stages 4 to 8, their frame records and the pool lists their weapon
// steps run, written out in full. Any one value changed (a row's range, a window, the gate,
// the wrap, the time-out, a call swapped, a row dropped or doubled, a field of a frame, a pool
// of a list) fails here with the place and both values.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/extra_stages/stage_includes.h"
#include "scenes/reset.h"
#include "tests/harness/phase_plan_table.h"
#include "tests/scenes/extra_stages/extra_stage_fixture.h"

namespace {

using plantable::Call;
using plantable::ExpectPlanMatches;
using plantable::Mismatches;
using plantable::Plan;
using plantable::Row;
using plantable::Text;

// An operation that only its stage can name, looked up in the stage's parts by its name.
Call Local(const ExtraStageParts& parts, const char* name) {
  // The lookup compares the text of the names, not the pointers. The first entry that matches
  // supplies the call, and the name handed in goes with it, so a later report prints exactly what
  // the table asked for.
  for (const NamedCall& named : parts.calls) {
    if (std::strcmp(named.name, name) == 0) return {named.call, name};
  }
  // ADD_FAILURE marks the test as failed but lets it run on, so the rest of the table is still
  // built and compared. The result then holds a null call under the wanted name, which is why the
  // tests that run the operation themselves assert that the call is not null first.
  ADD_FAILURE() << "the stage names no " << name;
  return {nullptr, name};
}

// Rows that run on every attack frame.
constexpr int32_t kEvery = INT32_MIN, kEveryTo = INT32_MAX;

// Boss 4 runs its hit-point bombs after the attack rows on every attack frame.
// clang-format off
Plan Boss4Table() {
  // Both ends of a row count, as CallsAt in the fixture reads them, so neighbouring rows overlap
  // on a shared bound. At counter 300 the two fan rows ending there and the two spread rows
  // starting there all apply; at 20 only the last row does, as its range spans every int32_t
  // value.
  return {
      "boss 4",
      1300, 11100,
      780,
      1100, 0,
      11000, 11100,
      {},
      {
          PLAN_ROW(30, 120, Boss4Spread3ASchedule),
          PLAN_ROW(30, 120, Boss4Spread3BSchedule),
          PLAN_ROW(80, 150, Boss4TwinDropASchedule),
          PLAN_ROW(80, 150, Boss4TwinDropBSchedule),
          PLAN_ROW(80, 150, Boss4SplitDropSchedule),
          PLAN_ROW(200, 300, Boss4FanDrop5FSchedule),
          PLAN_ROW(200, 300, Boss4FanDrop5GSchedule),
          PLAN_ROW(300, 400, Boss4Spread3ASchedule),
          PLAN_ROW(300, 400, Boss4Spread3BSchedule),
          PLAN_ROW(400, 500, Boss4FanDrop5DSchedule),
          PLAN_ROW(400, 500, Boss4FanDrop5ESchedule),
          PLAN_ROW(500, 550, Boss4Spread3ASchedule),
          PLAN_ROW(500, 550, Boss4Spread3BSchedule),
          PLAN_ROW(550, 800, Boss4FanDrop5DSchedule),
          PLAN_ROW(550, 800, Boss4FanDrop5ESchedule),
          PLAN_ROW(800, 950, Boss4FanDrop5ASchedule),
          Row{kEvery, kEveryTo, Local(Stage4Parts(), "Boss4HitPointBombs")},
      },
      PLAN_CALL(Boss4Move),
      PLAN_CALL(Boss4Draw),
      PLAN_CALL(Boss4Defeat),
  };
}

// Ranges may leave gaps and may nest. No row covers 101 to 199, while at 250 three apply: fan 5A
// from 200 to 300 and both seven-way spreads from 240 to 280. A gap is part of the expected plan,
// so do not close one here without changing the plan itself.
Plan Boss5Table() {
  return {
      "boss 5",
      1300, 11100,
      980,
      1000, 0,
      11000, 11100,
      {},
      {
          PLAN_ROW(0, 100, Boss5FanDrop5BSchedule),
          PLAN_ROW(0, 100, Boss5FanDrop5CSchedule),
          PLAN_ROW(200, 300, Boss5FanDrop5ASchedule),
          PLAN_ROW(240, 280, Boss5Spread7ASchedule),
          PLAN_ROW(240, 280, Boss5Spread7BSchedule),
          PLAN_ROW(300, 350, Boss5Spread5ASchedule),
          PLAN_ROW(300, 350, Boss5Spread5BSchedule),
          PLAN_ROW(370, 450, Boss5FanDrop5FSchedule),
          PLAN_ROW(370, 450, Boss5FanDrop5GSchedule),
          PLAN_ROW(500, 680, Boss5FanDrop5DSchedule),
          PLAN_ROW(500, 680, Boss5FanDrop5ESchedule),
          PLAN_ROW(700, 850, Boss5Spread5ASchedule),
          PLAN_ROW(700, 850, Boss5Spread5BSchedule),
          PLAN_ROW(860, 1000, Boss5Spread7ASchedule),
          PLAN_ROW(860, 1000, Boss5Spread7BSchedule),
      },
      PLAN_CALL(Boss5Move),
      PLAN_CALL(Boss5Draw),
      PLAN_CALL(Boss5Defeat),
  };
}

// Rows stand in call order, not sorted by their start: the row from 50 comes before those from 0.
// Up to seven run together; at 750 these are the two twin drops, then fans 5D, 5E, 5A, 5B and 5C.
// Keep this order in step with the plan when adding a row.
Plan Boss6Table() {
  return {
      "boss 6",
      1250, 11100,
      980,
      960, 0,
      11000, 11100,
      {},
      {
          PLAN_ROW(50, 190, Boss6FanDrop5ASchedule),
          PLAN_ROW(0, 200, Boss6TwinDropASchedule),
          PLAN_ROW(0, 200, Boss6TwinDropBSchedule),
          PLAN_ROW(100, 200, Boss6FanDrop5DSchedule),
          PLAN_ROW(100, 200, Boss6FanDrop5ESchedule),
          PLAN_ROW(200, 400, Boss6FanDrop5BSchedule),
          PLAN_ROW(200, 400, Boss6FanDrop5CSchedule),
          PLAN_ROW(450, 600, Boss6FanDrop5ASchedule),
          PLAN_ROW(400, 600, Boss6Arc5ASchedule),
          PLAN_ROW(400, 600, Boss6Arc5BSchedule),
          PLAN_ROW(600, 950, Boss6TwinDropASchedule),
          PLAN_ROW(600, 950, Boss6TwinDropBSchedule),
          PLAN_ROW(650, 900, Boss6FanDrop5DSchedule),
          PLAN_ROW(650, 900, Boss6FanDrop5ESchedule),
          PLAN_ROW(700, 900, Boss6FanDrop5ASchedule),
          PLAN_ROW(700, 950, Boss6FanDrop5BSchedule),
          PLAN_ROW(700, 950, Boss6FanDrop5CSchedule),
      },
      PLAN_CALL(Boss6Move),
      PLAN_CALL(Boss6Draw),
      PLAN_CALL(Boss6Defeat),
  };
}

// The same pool may have several rows, so a range can only be read together with its neighbours.
// At 490 five rows apply: both rings, fan 5A, the twin drop and the split drop. At 500 fans 5B and
// 5C join them, since the rings and 5A still include their upper bound.
Plan Boss7Table() {
  return {
      "boss 7",
      1260, 11100,
      980,
      1300, 0,
      11000, 11100,
      {},
      {
          PLAN_ROW(0, 50, Boss7FanDrop5DSchedule),
          PLAN_ROW(0, 50, Boss7FanDrop5ESchedule),
          PLAN_ROW(50, 100, Boss7FanDrop5BSchedule),
          PLAN_ROW(50, 100, Boss7FanDrop5CSchedule),
          PLAN_ROW(100, 400, Boss7FanDrop5DSchedule),
          PLAN_ROW(100, 400, Boss7FanDrop5ESchedule),
          PLAN_ROW(150, 400, Boss7FanDrop5BSchedule),
          PLAN_ROW(150, 400, Boss7FanDrop5CSchedule),
          PLAN_ROW(400, 500, Boss7Ring12ASchedule),
          PLAN_ROW(400, 500, Boss7Ring12BSchedule),
          PLAN_ROW(450, 500, Boss7FanDrop5ASchedule),
          PLAN_ROW(500, 700, Boss7FanDrop5BSchedule),
          PLAN_ROW(500, 700, Boss7FanDrop5CSchedule),
          PLAN_ROW(480, 580, Boss7TwinDropSchedule),
          PLAN_ROW(480, 580, Boss7SplitDropSchedule),
          PLAN_ROW(580, 700, Boss7Arc5ASchedule),
          PLAN_ROW(580, 700, Boss7Arc5BSchedule),
          PLAN_ROW(700, 1000, Boss7FanDrop5BSchedule),
          PLAN_ROW(700, 1000, Boss7FanDrop5CSchedule),
          PLAN_ROW(750, 1100, Boss7FanDrop5DSchedule),
          PLAN_ROW(750, 1100, Boss7FanDrop5ESchedule),
          PLAN_ROW(1050, 1300, Boss7Arc5ASchedule),
          PLAN_ROW(1050, 1300, Boss7Arc5BSchedule),
      },
      PLAN_CALL(Boss7Move),
      PLAN_CALL(Boss7Draw),
      PLAN_CALL(Boss7Defeat),
  };
}

// Boss 8's two bomb rows fire the nine spread bombs directly.
Plan Boss8Table() {
  // Looked up once and used in both bomb rows, so a name the stage does not have gives one failure
  // here, and both rows then carry the same null call.
  const Call bombs = Local(Stage8Parts(), "Boss8BombFires");
  // The bomb rows lie on top of other attacks instead of replacing them. At 1150 the fans 5D, 5E,
  // 5B and 5C run and the bombs follow as the fifth call; at 460 fan 5A and the bombs meet the
  // ring and the fans 5D and 5E that start there.
  return {
      "boss 8",
      1800, 11100,
      1200,
      1220, 0,
      11000, 11100,
      {},
      {
          PLAN_ROW(20, 80, Boss8FanDrop5DSchedule),
          PLAN_ROW(20, 80, Boss8FanDrop5ESchedule),
          PLAN_ROW(80, 160, Boss8FanDrop5BSchedule),
          PLAN_ROW(80, 160, Boss8FanDrop5CSchedule),
          PLAN_ROW(160, 260, Boss8FanDrop5ASchedule),
          PLAN_ROW(260, 360, Boss8Ring30Schedule),
          PLAN_ROW(360, 460, Boss8FanDrop5ASchedule),
          Row{390, 460, bombs},
          PLAN_ROW(460, 800, Boss8Ring30Schedule),
          PLAN_ROW(460, 800, Boss8FanDrop5DSchedule),
          PLAN_ROW(460, 800, Boss8FanDrop5ESchedule),
          PLAN_ROW(800, 1220, Boss8FanDrop5DSchedule),
          PLAN_ROW(800, 1220, Boss8FanDrop5ESchedule),
          PLAN_ROW(800, 1220, Boss8FanDrop5BSchedule),
          PLAN_ROW(800, 1220, Boss8FanDrop5CSchedule),
          PLAN_ROW(1000, 1050, Boss8Ring30Schedule),
          Row{1140, 1200, bombs},
      },
      PLAN_CALL(Boss8Move),
      PLAN_CALL(Boss8Draw),
      PLAN_CALL(Boss8Defeat),
  };
}
// clang-format on

TEST(ExtraStageTables, Boss4PlanMatchesItsTable) { ExpectPlanMatches(kBoss4Phase, Boss4Table()); }
// Each plan has a test of its own, so a difference in one boss's rows shows under that boss's name
// and the other plans are still compared.
TEST(ExtraStageTables, Boss5PlanMatchesItsTable) { ExpectPlanMatches(kBoss5Phase, Boss5Table()); }
TEST(ExtraStageTables, Boss6PlanMatchesItsTable) { ExpectPlanMatches(kBoss6Phase, Boss6Table()); }
TEST(ExtraStageTables, Boss7PlanMatchesItsTable) { ExpectPlanMatches(kBoss7Phase, Boss7Table()); }
TEST(ExtraStageTables, Boss8PlanMatchesItsTable) { ExpectPlanMatches(kBoss8Phase, Boss8Table()); }

// The bombs of the boss 4 and boss 8 rows are operations with their bounds in code; run them
// and count the bombs that leave. Boss 4 drops its nine groups once for each hit-point band
// that holds (740 to 770, 460 to 490, 60 to 90, bounds included) and only at a raised fire
// level; boss 8's rows drop all nine whatever the hit points.
using BombRows = extrastage::ExtraStageTest;

// The spans let pools of different lengths be passed in one list without copying a slot. The
// comparison with 0 adds exactly one for a slot in use, whatever non-zero value its flag holds.
int ActiveBombs(std::initializer_list<std::span<const BulletSlot>> pools) {
  int active = 0;
  for (std::span<const BulletSlot> pool : pools) {
    for (const BulletSlot& slot : pool) active += slot.active != 0;
  }
  return active;
}
// The pools have to be the ones the bomb operation fills: a group left out here would lower the
// count and fail the test although the bombs did leave.
int Boss4Bombs() {
  return ActiveBombs({gBoss4Bomb2APool, gBoss4Bomb2BPool, gBoss4Bomb2CPool, gBoss4Bomb3APool,
                      gBoss4Bomb3BPool, gBoss4Bomb3CPool, gBoss4Bomb3DPool, gBoss4Bomb3EPool,
                      gBoss4Bomb4Pool});
}
// Boss 8 has bomb pools of its own, so this count does not see boss 4's bombs, nor the other way
// round.
int Boss8Bombs() {
  return ActiveBombs({gBoss8Bomb2APool, gBoss8Bomb2BPool, gBoss8Bomb2CPool, gBoss8Bomb3APool,
                      gBoss8Bomb3BPool, gBoss8Bomb3CPool, gBoss8Bomb3DPool, gBoss8Bomb3EPool,
                      gBoss8Bomb4Pool});
}
// Three groups of two bombs, five of three and one of four: 6 + 15 + 4 = 25 bombs. A group that
// changes its number of bombs has to change its term here, and both bomb tests follow.
constexpr int kAllNineGroups = 3 * 2 + 5 * 3 + 4;

// Calls the operation directly, without the scene or the timetable, so that only the hit points
// and the fire level set below decide whether bombs leave. The fixture has run the whole start-up
// before, which the pools and the boss record rely on.
TEST_F(BombRows, HitPointBandsAndFireLevelGateBoss4sBombs) {
  const Call bombs = Local(Stage4Parts(), "Boss4HitPointBombs");
  // Local only records a failure for an unknown name and returns a null call; stopping here keeps
  // the loop below from calling through it.
  ASSERT_NE(bombs.call, nullptr);
  // One setting of the two inputs and whether the full drop is expected; there is no partial
  // result, only all nine groups or none.
  struct Case {
    float hp;
    int fireLevel;
    bool fires;
  };
  // Each band is tried just below, on both bounds and just above, for example 739, 740, 770 and
  // 771, and 600 lies between two bands. In these cases fire level 1 is the one that holds the
  // bombs back: 750 gives none at level 1 but all of them at levels 2 and 0.
  const Case cases[] = {
      {739, 2, false}, {740, 2, true}, {770, 2, true},  {771, 2, false}, {459, 2, false},
      {460, 2, true},  {490, 2, true}, {491, 2, false}, {59, 2, false},  {60, 2, true},
      {90, 2, true},   {91, 2, false}, {600, 2, false}, {750, 1, false}, {475, 1, false},
      {75, 1, false},  {750, 0, true},
  };
  for (const Case& c : cases) {
    // Clears the bombs of the case before. Without it a case that must not fire would still count
    // the 25 bombs left by an earlier one.
    BossPoolsReset();
    // Proves the starting point, so the count after the call is what the call alone added. Being
    // fatal, it ends the test at once, as later counts would mean nothing.
    ASSERT_EQ(Boss4Bombs(), 0);
    // Set after the reset, so the values of this case are the last ones written before the
    // operation reads them.
    gBoss4.hp = c.hp;
    gEnemyFireLevel = c.fireLevel;
    bombs.call();
    // The exact count catches a missing group as well as one dropped twice. A failed case does not
    // stop the loop, and the message carries both inputs because the line alone does not tell
    // which case it was.
    EXPECT_EQ(Boss4Bombs(), c.fires ? kAllNineGroups : 0)
        << "hit points " << c.hp << ", fire level " << c.fireLevel;
  }
}

// Sets neither hit points nor fire level, unlike the boss 4 test: the operation has to drop
// everything with the values the start-up leaves.
TEST_F(BombRows, Boss8sBombRowsDropAllNineGroups) {
  const Call bombs = Local(Stage8Parts(), "Boss8BombFires");
  // As in the boss 4 test, a name that was not found must stop the test before the null call is
  // used.
  ASSERT_NE(bombs.call, nullptr);
  // Empties the pools first, so that the count below can only come from the single call.
  BossPoolsReset();
  ASSERT_EQ(Boss8Bombs(), 0);
  bombs.call();
  // A single call must put out all 25 bombs, with no second frame or schedule needed to complete
  // the drop.
  EXPECT_EQ(Boss8Bombs(), kAllNineGroups);
}

// A pointer of a frame record and the name it is reported by.
struct Named {
  // Untyped, so that plans, hit points, counters and functions fit into one list. The pointer
  // serves only for comparing identity and is not read through.
  const void* pointer;
  const char* name;
};

// One expected frame record: code points at the real record, and the other fields are what it
// should hold. Pointers are kept with their names, so a difference can be reported in words
// instead of as two addresses.
struct FrameTable {
  const ExtraStageFrame* code;
  const char* stage;
  // Null stands for a stage that starts no music, as stage 8 does.
  const char* music;
  float clockRate;
  Call background;
  int starsRange, starsMin;
  Named boss, hp, counter;
  // A stage without early weapons uses the null call named "none" here; the other calls come from
  // a stage's parts or are named directly.
  Call earlyWeapons, enemies, weapons;
  bool yieldAfterPresent;
  int continueBombs;
};

// Turns a pointer into the name the table knows it by, taking the first match. If the stage 5
// record held boss 4's hit points, the report would show "gBoss4.hp" against "gBoss5.hp". A null
// and an unknown pointer get texts of their own, so neither can pass for a named one.
std::string NameAmong(const void* pointer, const std::vector<Named>& known) {
  if (pointer == nullptr) return "none";
  for (const Named& n : known) {
    if (n.pointer == pointer) return n.name;
  }
  return "an unnamed pointer";
}

TEST(ExtraStageTables, FrameRecordsMatchTheirTable) {
  // The operations that only a stage can name are looked up in these parts while the table is
  // built, each in the parts of its own stage.
  const ExtraStageParts p4 = Stage4Parts(), p5 = Stage5Parts(), p6 = Stage6Parts(),
                        p7 = Stage7Parts(), p8 = Stage8Parts();
  // The name has to be the same text that NameAmong gives for a null pointer. That is how an empty
  // early weapons step in the code and in the table compare as equal.
  const Call none{nullptr, "none"};
  // clang-format off
  const FrameTable table[] = {
      {&kStage4Frame, "stage 4", "WDZ4.MID", 16, Local(p4, "Stage4Background"), 200, 150,
       {&kBoss4Phase, "kBoss4Phase"}, {&gBoss4.hp, "gBoss4.hp"},
       {&gBoss4.attackCounter, "gBoss4.attackCounter"}, none, Local(p4, "Stage4Enemies"),
       Local(p4, "Stage4Weapons"), false, 5},
      {&kStage5Frame, "stage 5", "WDZ5.MID", 14, PLAN_CALL(VerticalScroll5), 220, 200,
       {&kBoss5Phase, "kBoss5Phase"}, {&gBoss5.hp, "gBoss5.hp"},
       {&gBoss5.attackCounter, "gBoss5.attackCounter"}, none, Local(p5, "Stage5Enemies"),
       Local(p5, "Stage5Weapons"), false, 5},
      {&kStage6Frame, "stage 6", "WDZ6.MID", 13, PLAN_CALL(VerticalScroll6), 180, 180,
       {&kBoss6Phase, "kBoss6Phase"}, {&gBoss6.hp, "gBoss6.hp"},
       {&gBoss6.attackCounter, "gBoss6.attackCounter"}, none, Local(p6, "Stage6Enemies"),
       Local(p6, "Stage6Weapons"), false, 5},
      {&kStage7Frame, "stage 7", "WDZ7.MID", 20, PLAN_CALL(VerticalScroll7), 200, 200,
       {&kBoss7Phase, "kBoss7Phase"}, {&gBoss7.hp, "gBoss7.hp"},
       {&gBoss7.attackCounter, "gBoss7.attackCounter"}, none, Local(p7, "Stage7Enemies"),
       Local(p7, "Stage7Weapons"), false, 3},
      // Stage 8 starts no music, runs its boss weapons before the enemies and gives the
      // processor up once after each present.
      {&kStage8Frame, "stage 8", nullptr, 20, PLAN_CALL(VerticalScroll8), 300, 300,
       {&kBoss8Phase, "kBoss8Phase"}, {&gBoss8.hp, "gBoss8.hp"},
       {&gBoss8.attackCounter, "gBoss8.attackCounter"}, Local(p8, "Stage8BossWeapons"),
       Local(p8, "Stage8Enemies"), Local(p8, "Stage8Weapons"), true, 5},
  };
  // clang-format on
  // Every pointer and call the table names, for naming what a record holds instead.
  std::vector<Named> known;
  // Names are gathered from all five stages before any record is compared, so a pointer taken from
  // the wrong stage is reported by its real name and not as unnamed. Repeated entries do no harm,
  // as the first match is used.
  for (const FrameTable& t : table) {
    for (const Named& n : {t.boss, t.hp, t.counter}) known.push_back(n);
    for (const Call& c : {t.background, t.earlyWeapons, t.enemies, t.weapons}) {
      // Null calls are left out, since NameAmong answers for null before it searches. A call that
      // Local could not find is therefore missing from the list too, and the record's own pointer
      // then shows up as unnamed. The cast matches the one in callName, which is what makes the
      // two comparable.
      if (c.call) known.push_back({reinterpret_cast<const void*>(c.call), c.name});
    }
  }
  // Holds the list by reference, not as a copy, so known must stay alive and filled for as long as
  // this is called.
  const auto callName = [&](StageCall call) {
    return NameAmong(reinterpret_cast<const void*>(call), known);
  };

  // One collector serves all five frames and reports after the loop, so a difference in one field
  // does not hide those in later fields or stages.
  Mismatches out;
  for (const FrameTable& t : table) {
    const ExtraStageFrame& f = *t.code;
    const std::string s = std::string(t.stage) + " frame ";
    // Wrapping both sides in strings compares the characters and not the addresses of two
    // literals. Null is replaced first, because a std::string must not be built from a null
    // pointer.
    out.Check(s + "music", std::string(f.music ? f.music : "none"),
              std::string(t.music ? t.music : "none"));
    out.Check(s + "clock rate", f.clockRate, t.clockRate);
    out.Check(s + "background", callName(f.background), std::string(t.background.name));
    out.Check(s + "stars range", f.starsRange, t.starsRange);
    out.Check(s + "stars min", f.starsMin, t.starsMin);
    // The plan, the hit points and the counter are three separate pointers in the record, so each
    // is checked on its own: a frame could otherwise pair one boss's plan with another boss's hit
    // points.
    out.Check(s + "boss", NameAmong(f.boss, known), std::string(t.boss.name));
    out.Check(s + "boss hp", NameAmong(f.bossHp, known), std::string(t.hp.name));
    out.Check(s + "boss attack counter", NameAmong(f.bossAttackCounter, known),
              std::string(t.counter.name));
    out.Check(s + "early weapons", callName(f.earlyWeapons), std::string(t.earlyWeapons.name));
    out.Check(s + "enemies", callName(f.enemies), std::string(t.enemies.name));
    out.Check(s + "weapons", callName(f.weapons), std::string(t.weapons.name));
    out.Check(s + "yield after present", f.yieldAfterPresent, t.yieldAfterPresent);
    out.Check(s + "continue bombs", f.continueBombs, t.continueBombs);
  }
  out.Report("the extra stage frames");
}

// A pool's Move and Draw and the name it is reported by.
struct Pool {
  // The two calls are kept apart because a list entry can have one right and the other wrong, and
  // the report should say which.
  StageCall move, draw;
  const char* name;
};
// Builds the entry from one word, so the name reported cannot differ from the functions compared:
// POOL(Boss4Ring12A) gives Boss4Ring12AMove, Boss4Ring12ADraw and the text "Boss4Ring12A". A pool
// whose Move or Draw is not declared fails to compile.
#define POOL(p) \
  Pool { p##Move, p##Draw, #p }
using PoolList = std::vector<Pool>;

// Looks through Moves and Draws alike, so a Draw sitting in a Move's place is reported as the Draw
// it is. Only the list's own table is searched; a call from another list comes out as "a move the
// table does not name", with part filling in the kind.
std::string PoolName(StageCall call, const PoolList& known, const char* part) {
  if (call == nullptr) return "none";
  for (const Pool& pool : known) {
    if (pool.move == call) return std::string(pool.name) + "Move";
    if (pool.draw == call) return std::string(pool.name) + "Draw";
  }
  return std::string("a ") + part + " the table does not name";
}

// One list against its table, pool by pool; where the lengths differ that is said, and the
// pools that align are compared.
void ComparePools(Mismatches& out, const std::string& list, std::span<const PoolCalls> code,
                  const PoolList& table) {
  // A difference in length is noted but does not end the comparison, since the alignment below is
  // what finds which pool is extra or missing.
  if (code.size() != table.size()) {
    out.Add(list + " has " + Text(code.size()) + " pools in the code, " + Text(table.size()) +
            " in the table");
  }
  // Align gets the two lengths and a test for equality, then one action for a pair, one for an
  // entry found only in the code and one for an entry found only in the table. So one dropped pool
  // is reported as missing and does not make every pool after it look wrong.
  plantable::Align(
      code.size(), table.size(),
      [&](size_t i, size_t j) {
        // A pair counts as equal only when both calls agree; half a match is still a difference to
        // report.
        return code[i].move == table[j].move && code[i].draw == table[j].draw;
      },
      [&](size_t i, size_t j) {
        // Numbered from 1 and by the place in the table, which is where a reader will look it up.
        const std::string at = list + " pool " + Text(j + 1) + " (" + table[j].name + ")";
        // Paired entries need not be equal, so Move and Draw are checked separately. With the
        // right Move and a wrong Draw, only the draw line differs.
        out.Check(at + " move", PoolName(code[i].move, table, "move"),
                  std::string(table[j].name) + "Move");
        out.Check(at + " draw", PoolName(code[i].draw, table, "draw"),
                  std::string(table[j].name) + "Draw");
      },
      [&](size_t i) {
        // The index here counts in the code's list, as an extra pool has no place in the table.
        // Both calls are named because they may belong to different pools.
        out.Add(list + " pool " + Text(i + 1) +
                " of the code is not in the table: " + PoolName(code[i].move, table, "move") +
                ", " + PoolName(code[i].draw, table, "draw"));
      },
      [&](size_t j) {
        out.Add(list + " pool " + Text(j + 1) +
                " of the table is missing from the code: " + table[j].name);
      });
}

struct ListTable {
  // Has to equal the name the stage gives its list, letter for letter; it is the key by which the
  // two are brought together.
  const char* name;
  PoolList pools;
};

// The named lists of a stage against their tables; a list the stage does not have is
// reported, and so is one the table does not cover.
void ExpectStageListsMatch(const char* stage, const ExtraStageParts& parts,
                           const std::vector<ListTable>& tables) {
  // With neither tables nor lists both loops below would do nothing and the check would pass
  // without comparing anything.
  ASSERT_FALSE(tables.empty());
  Mismatches out;
  for (const ListTable& t : tables) {
    // Points into the stage's parts, which the caller keeps alive for the whole call; null after
    // the search means no list has that name.
    const NamedPools* found = nullptr;
    for (const NamedPools& named : parts.pools) {
      if (std::strcmp(named.name, t.name) == 0) found = &named;
    }
    if (found == nullptr) {
      out.Add(std::string(stage) + " has no list " + t.name);
      // There is nothing to compare for this table, but the remaining ones are still checked.
      continue;
    }
    ComparePools(out, t.name, found->pools, t.pools);
  }
  // The search the other way round: a list added to a stage but not to its tables would otherwise
  // go unnoticed. Adding a list therefore means adding its table as well.
  for (const NamedPools& named : parts.pools) {
    bool covered = false;
    for (const ListTable& t : tables) covered = covered || std::strcmp(named.name, t.name) == 0;
    if (!covered) out.Add(std::string(stage) + " list " + named.name + " has no table");
  }
  out.Report(stage);
}

// Expands to nine entries with commas and no braces, so it can stand among other pools in a list.
// The boss's name is joined on before POOL sees it: BOMBS(Boss4) starts with the entry for
// Boss4Bomb2A.
#define BOMBS(b)                                                                       \
  POOL(b##Bomb2A), POOL(b##Bomb2B), POOL(b##Bomb2C), POOL(b##Bomb3A), POOL(b##Bomb3B), \
      POOL(b##Bomb3C), POOL(b##Bomb3D), POOL(b##Bomb3E), POOL(b##Bomb4)

// Positions in a report count the pools after BOMBS has expanded. In "boss 4 other weapons" seven
// pools come first, so Boss4Bomb2A is pool 8 and the list has 16 in all.
TEST(ExtraStageTables, Stage4PoolListsMatchTheirTables) {
  ExpectStageListsMatch(
      "stage 4", Stage4Parts(),
      {
          {"boss 4 fans",
           {POOL(Boss4FanDrop5F), POOL(Boss4FanDrop5G), POOL(Boss4FanDrop5D), POOL(Boss4FanDrop5E),
            POOL(Boss4FanDrop5B), POOL(Boss4FanDrop5C), POOL(Boss4FanDrop5A)}},
          {"boss 4 other weapons",
           {POOL(Boss4Spread3A), POOL(Boss4Spread3B), POOL(Boss4Ring12A), POOL(Boss4Ring12B),
            POOL(Boss4TwinDropA), POOL(Boss4TwinDropB), POOL(Boss4SplitDrop), BOMBS(Boss4)}},
          {"crosser line bursts",
           {POOL(DiagonalCrosserLeftLineBurst4), POOL(DiagonalCrosserLeftLineBurst5),
            POOL(DiagonalCrosserRightLineBurst4), POOL(DiagonalCrosserRightLineBurst5),
            POOL(SideCrosserLeftLineBurst4), POOL(SideCrosserLeftLineBurst5),
            POOL(SideCrosserRightLineBurst4), POOL(SideCrosserRightLineBurst5)}},
          {"stage 4 drops",
           {POOL(GunshipBSpread5), POOL(Zak54TwinBeamCFanDrop6), POOL(Zak50GunshipFanDrop6),
            POOL(Zak54TwinBeamAFanDrop4), POOL(Zak54TwinBeamBFanDrop4)}},
      });
}

TEST(ExtraStageTables, Stage5PoolListsMatchTheirTables) {
  // Kept in a variable because the parts are needed twice: for the named lists, and for the
  // boosted moves, which are not among those lists.
  const ExtraStageParts parts = Stage5Parts();
  ExpectStageListsMatch(
      "stage 5", parts,
      {
          {"boss 5 weapons",
           {POOL(Boss5FanDrop5A), POOL(Boss5FanDrop5B), POOL(Boss5FanDrop5C), POOL(Boss5FanDrop5F),
            POOL(Boss5FanDrop5G), POOL(Boss5FanDrop5D), POOL(Boss5FanDrop5E), POOL(Boss5Spread7A),
            POOL(Boss5Spread7B), POOL(Boss5Spread5A), POOL(Boss5Spread5B), BOMBS(Boss5)}},
          {"stage 5 aimed shots",
           {POOL(Zak1HomingAimedShot), POOL(Zak2HomingAimedShot), POOL(Zak3EdgeTurretAimedShot),
            POOL(Zak4SwoopLeftLineBurst4), POOL(Zak4SwoopLeftLineBurst5),
            POOL(Zak4SwoopRightLineBurst4), POOL(Zak4SwoopRightLineBurst5), POOL(GunshipBSpread5)}},
      });
  // The second Moves under the fire boost: not the B and C fans, not the seven-way spreads.
  const PoolList boosted = {POOL(Boss5FanDrop5A), POOL(Boss5FanDrop5F), POOL(Boss5FanDrop5G),
                            POOL(Boss5FanDrop5D), POOL(Boss5FanDrop5E), POOL(Boss5Spread5A),
                            POOL(Boss5Spread5B),  BOMBS(Boss5)};
  // A collector of its own, as ExpectStageListsMatch has already reported the lists by the time it
  // returns.
  Mismatches out;
  // The table comes to 16 calls, seven weapons and nine bombs, against 20 pools in the full weapon
  // list: the four pools left out make the difference.
  if (parts.boostedMoves.size() != boosted.size()) {
    out.Add("stage 5 boosted moves has " + Text(parts.boostedMoves.size()) +
            " calls in the code, " + Text(boosted.size()) + " in the table");
  }
  const std::span<const StageCall> moves = parts.boostedMoves;
  // The code holds bare Move calls here, with no Draw beside them. ComparePools does not fit that,
  // so the same alignment is done on the Moves alone and the table's Draws go unused.
  plantable::Align(
      moves.size(), boosted.size(), [&](size_t i, size_t j) { return moves[i] == boosted[j].move; },
      [&](size_t i, size_t j) {
        out.Check("stage 5 boosted moves call " + Text(j + 1), PoolName(moves[i], boosted, "move"),
                  std::string(boosted[j].name) + "Move");
      },
      [&](size_t i) {
        out.Add("stage 5 boosted moves call " + Text(i + 1) +
                " of the code is not in the table: " + PoolName(moves[i], boosted, "move"));
      },
      [&](size_t j) {
        out.Add("stage 5 boosted moves call " + Text(j + 1) +
                " of the table is missing from the code: " + boosted[j].name + "Move");
      });
  out.Report("stage 5's boosted moves");
}

// Lists are found by name, so their order here is free, while the pools inside a list are compared
// in order. LaserGunshipBFanDrop4 and Zak52HeavyFanDrop4 stand in two lists; each list is checked
// by itself, so a change to such a pool may have to be made in both tables.
TEST(ExtraStageTables, Stage6PoolListsMatchTheirTables) {
  ExpectStageListsMatch(
      "stage 6", Stage6Parts(),
      {
          {"stage 6 enemies", {POOL(Zak2Riser), POOL(Zak3Riser)}},
          {"stage 6 later enemies",
           {POOL(EdgeDiverLeft), POOL(EdgeDiverRight), POOL(Zak4SwoopLeft), POOL(Zak4SwoopRight),
            POOL(Zak7UpperLane), POOL(Zak7LowerLane), POOL(SideEntryLeftHigh),
            POOL(SideEntryRightHigh), POOL(Zak1Homing), POOL(Zak2Homing), POOL(Zak3EdgeTurret),
            POOL(LaserGunshipB), POOL(Zak52Heavy), POOL(WaveDiverLeft), POOL(WaveDiverRight)}},
          {"boss 6 weapons",
           {POOL(Boss6FanDrop5D), POOL(Boss6FanDrop5E), POOL(Boss6FanDrop5B), POOL(Boss6FanDrop5C),
            POOL(Boss6Arc5A), POOL(Boss6Arc5B), POOL(Boss6FanDrop5A), POOL(Boss6Ring30),
            BOMBS(Boss6), POOL(Boss6TwinDropA), POOL(Boss6TwinDropB)}},
          {"stage 6 aimed shots",
           {POOL(Zak7UpperLaneAimedShot), POOL(Zak7LowerLaneAimedShot), POOL(Zak1HomingAimedShot),
            POOL(Zak2HomingAimedShot), POOL(Zak3EdgeTurretAimedShot)}},
          {"stage 6 side shots",
           {POOL(SideEntryLeftHighAimedShot), POOL(SideEntryRightHighAimedShot),
            POOL(Zak4SwoopLeftLineBurst4), POOL(Zak4SwoopLeftLineBurst5),
            POOL(Zak4SwoopRightLineBurst4), POOL(Zak4SwoopRightLineBurst5)}},
          {"stage 6 gunship shots",
           {POOL(LaserGunshipASpread5), POOL(LaserGunshipBFanDrop4), POOL(Zak52HeavyFanDrop4)}},
          {"stage 6 drops",
           {POOL(FallerTallShotDown), POOL(FallerTallShotDownLeft), POOL(FallerTallShotDownRight),
            POOL(FallerWideShotDown), POOL(FallerWideShotDownLeft), POOL(FallerWideShotDownRight),
            POOL(FallerWideShotDownLeftWide), POOL(FallerWideShotDownRightWide),
            POOL(LaserGunshipBFanDrop4), POOL(Zak52HeavyFanDrop4), POOL(Zak54TwinBeamCFanDrop6),
            POOL(Zak50GunshipFanDrop6)}},
          {"gunship B boosted", {POOL(GunshipBSpread5Left), POOL(GunshipBSpread5Right)}},
          {"gunship B plain",
           {POOL(GunshipBSpread5), POOL(GunshipBTwinDrop), POOL(GunshipBSplitDrop)}},
          {"laser gunship A drops", {POOL(LaserGunshipATwinDrop), POOL(LaserGunshipASplitDrop)}},
      });
}

// Stage 7 names this one list only, of 11 weapons and nine bombs. Should it gain a second, the
// test fails until that list has a table here.
TEST(ExtraStageTables, Stage7PoolListsMatchTheirTables) {
  ExpectStageListsMatch(
      "stage 7", Stage7Parts(),
      {
          {"boss 7 weapons",
           {POOL(Boss7Ring12A), POOL(Boss7Ring12B), POOL(Boss7FanDrop5D), POOL(Boss7FanDrop5E),
            POOL(Boss7Arc5A), POOL(Boss7Arc5B), POOL(Boss7FanDrop5B), POOL(Boss7FanDrop5C),
            POOL(Boss7FanDrop5A), POOL(Boss7TwinDrop), POOL(Boss7SplitDrop), BOMBS(Boss7)}},
      });
}

// List names belong to their stage: "gunship B plain" is a single pool here but three in stage 6,
// so a table cannot be carried over from one stage to another by its name.
TEST(ExtraStageTables, Stage8PoolListsMatchTheirTables) {
  ExpectStageListsMatch(
      "stage 8", Stage8Parts(),
      {
          {"boss 8 weapons",
           {POOL(Boss8FanDrop5D), POOL(Boss8FanDrop5E), POOL(Boss8FanDrop5B), POOL(Boss8FanDrop5C),
            POOL(Boss8FanDrop5A), POOL(Boss8Ring30), BOMBS(Boss8)}},
          {"faller tall shots",
           {POOL(FallerTallShotDown), POOL(FallerTallShotDownLeft), POOL(FallerTallShotDownRight)}},
          {"faller wide shots",
           {POOL(FallerWideShotDown), POOL(FallerWideShotDownLeft), POOL(FallerWideShotDownRight),
            POOL(FallerWideShotDownLeftWide), POOL(FallerWideShotDownRightWide)}},
          {"gunship B boosted", {POOL(GunshipBSpread5Left), POOL(GunshipBSpread5Right)}},
          {"gunship B plain", {POOL(GunshipBSpread5)}},
      });
}

// The lists more than one stage runs.
TEST(ExtraStageTables, SharedPoolListsMatchTheirTables) {
  // The code side is a span over the shared list itself, so no lookup by name is needed, and the
  // name serves only to begin the messages.
  struct Shared {
    const char* name;
    std::span<const PoolCalls> code;
    PoolList table;
  };
  // The number of shots differs between families, so do not fill in a list by analogy: the wave
  // divers have four shot pools a side, eight in all, while the two other diver lists have five a
  // side, ten in all.
  const Shared shared[] = {
      {"corner curve line bursts",
       kCornerCurveLineBursts,
       {POOL(CornerCurveTopLeftLineBurst4), POOL(CornerCurveTopLeftLineBurst5),
        POOL(CornerCurveTopRightLineBurst4), POOL(CornerCurveTopRightLineBurst5),
        POOL(CornerCurveBottomLeftLineBurst4), POOL(CornerCurveBottomLeftLineBurst5),
        POOL(CornerCurveBottomRightLineBurst4), POOL(CornerCurveBottomRightLineBurst5)}},
      {"crosser shots",
       kCrosserShots,
       {POOL(DiagonalCrosserLeftShotDown), POOL(DiagonalCrosserLeftShotDownLeft),
        POOL(DiagonalCrosserLeftShotDownRight), POOL(DiagonalCrosserRightShotDown),
        POOL(DiagonalCrosserRightShotDownLeft), POOL(DiagonalCrosserRightShotDownRight),
        POOL(SideCrosserLeftShotDown), POOL(SideCrosserLeftShotDownLeft),
        POOL(SideCrosserLeftShotDownRight), POOL(SideCrosserRightShotDown),
        POOL(SideCrosserRightShotDownLeft), POOL(SideCrosserRightShotDownRight)}},
      {"faller shots",
       kZak9FallerShots,
       {POOL(Zak9FallerShotDown), POOL(Zak9FallerShotDownLeft), POOL(Zak9FallerShotDownRight),
        POOL(Zak9FallerShotDownLeftWide), POOL(Zak9FallerShotDownRightWide)}},
      {"faller clusters",
       kZak9FallerClusters,
       {POOL(Zak9FallerClusterDown), POOL(Zak9FallerClusterDownLeft),
        POOL(Zak9FallerClusterDownRight), POOL(Zak9FallerClusterDownLeftWide),
        POOL(Zak9FallerClusterDownRightWide)}},
      {"flyer shots",
       kZak8FlyerShots,
       {POOL(Zak8FlyerShotLeft), POOL(Zak8FlyerShotLeftDown), POOL(Zak8FlyerShotLeftUp)}},
      {"diver shots",
       kZak51DiverShots,
       {POOL(Zak51DiverLeftShotDown), POOL(Zak51DiverLeftShotDownLeft),
        POOL(Zak51DiverLeftShotDownRight), POOL(Zak51DiverLeftShotDownLeftWide),
        POOL(Zak51DiverLeftShotDownRightWide), POOL(Zak51DiverRightShotDown),
        POOL(Zak51DiverRightShotDownLeft), POOL(Zak51DiverRightShotDownRight),
        POOL(Zak51DiverRightShotDownLeftWide), POOL(Zak51DiverRightShotDownRightWide)}},
      {"corner diver shots",
       kCornerDiverShots,
       {POOL(CornerDiverTopLeftShotDown), POOL(CornerDiverTopLeftShotDownLeft),
        POOL(CornerDiverTopLeftShotDownRight), POOL(CornerDiverTopLeftShotDownLeftWide),
        POOL(CornerDiverTopLeftShotDownRightWide), POOL(CornerDiverTopRightShotDown),
        POOL(CornerDiverTopRightShotDownLeft), POOL(CornerDiverTopRightShotDownRight),
        POOL(CornerDiverTopRightShotDownLeftWide), POOL(CornerDiverTopRightShotDownRightWide)}},
      {"wave diver shots",
       kWaveDiverShots,
       {POOL(WaveDiverLeftShotDown), POOL(WaveDiverLeftShotDownLeft),
        POOL(WaveDiverLeftShotDownRight), POOL(WaveDiverLeftShotDownLeftWide),
        POOL(WaveDiverRightShotDown), POOL(WaveDiverRightShotDownLeft),
        POOL(WaveDiverRightShotDownRight), POOL(WaveDiverRightShotDownLeftWide)}},
      {"heavy and twin-beam drops",
       kHeavyAndTwinBeamDrops,
       {POOL(LaserGunshipBFanDrop4), POOL(Zak52HeavyFanDrop4), POOL(Zak54TwinBeamAFanDrop4),
        POOL(Zak54TwinBeamBFanDrop4), POOL(Zak54TwinBeamCFanDrop6), POOL(Zak50GunshipFanDrop6)}},
  };
  Mismatches out;
  // Only the lists entered above are compared; a new shared list has to be added to that array to
  // be covered, as there is no stage record here to search for lists without a table.
  for (const Shared& s : shared) ComparePools(out, s.name, s.code, s.table);
  out.Report("the shared pool lists");
}

}  // namespace
