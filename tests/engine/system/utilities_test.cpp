// gvSystem's further services: click matcher, key-release counter, cursor position, busy wait,
// base folder and number files, debug log, date and machine queries, colour-depth check.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/sjis.h"
#include "platform/system.h"
#include "platform/window.h"
#include "play/profile.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::Harness;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A scratch tree of this test's own: the program's folder "game/", a settings folder
// "config/" (XDG_CONFIG_HOME) and room for base folders beside them. The working folder
// moves into the tree too, where the debug log lands.
class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("shooter-utils-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(Program());
    fs::create_directories(Config());
    setenv("XDG_CONFIG_HOME", Config().c_str(), 1);
    oldCwd_ = fs::current_path();
    fs::current_path(root_);
    harness::Options o;
    o.assetsFolder = Program().string();
    h_ = std::make_unique<Harness>(o);
  }
  void TearDown() override {
    h_.reset();
    fs::current_path(oldCwd_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path Program() const { return root_ / "game"; }
  fs::path Config() const { return root_ / "config"; }

  fs::path root_;
  fs::path oldCwd_;
  std::unique_ptr<Harness> h_;
};

// ---- click matcher --------------------------------------------------------------------

class Clicks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h_.StartUp()); }
  void Down(int key) {
    h_.KeyDown(key);
    h_.Pump();
  }
  void Up(int key) {
    h_.KeyUp(key);
    h_.Pump();
  }
  Harness h_;
};

TEST_F(Clicks, KeyCompletesOnItsReleaseOnce) {
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);  // arms: nothing held
  Down('A');
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);  // held: matched, not complete
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
  Up('A');
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 'A');
  EXPECT_EQ(gSequenceKey, 0);
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
}

TEST_F(Clicks, LeftAndRightButtonsEachCountOnce) {
  EXPECT_EQ(gvSystem::CheckClick(1, 2, 0), 0);
  h_.LeftDown();
  h_.LeftUp();
  h_.Pump();
  EXPECT_EQ(gvSystem::CheckClick(1, 2, 0), 1);
  EXPECT_EQ(gvSystem::CheckClick(1, 2, 0), 0);
  h_.RightDown();
  h_.Pump();
  EXPECT_EQ(gvSystem::CheckClick(1, 2, 0), 0);
  h_.RightUp();
  h_.Pump();
  EXPECT_EQ(gvSystem::CheckClick(1, 2, 0), 2);
  EXPECT_EQ(gvSystem::CheckClick(1, 2, 0), 0);
}

TEST_F(Clicks, PressedAndReleasedBeforeTheCallCompletesInIt) {
  // The first call finds nothing held, arms, matches and completes at once; a key held at
  // the first call only arms the matcher once it is up.
  Down(pf::vk::Return);
  EXPECT_EQ(gvSystem::CheckClick(pf::vk::Return), 0);
  Up(pf::vk::Return);
  EXPECT_EQ(gvSystem::CheckClick(pf::vk::Return), pf::vk::Return);
}

TEST_F(Clicks, OtherInputsAndTheListsEnd) {
  // A key that is not listed never completes and stays the last pressed one.
  Down('B');
  Up('B');
  EXPECT_EQ(gvSystem::CheckClick('A', 'C', 0), 0);
  EXPECT_EQ(gSequenceKey, 'B');
  // Codes after the first 0 are not part of the list.
  EXPECT_EQ(gvSystem::CheckClick('A', 0, 'B'), 0);
  // Without a closing 0 the list ends with the last argument.
  EXPECT_EQ(gvSystem::CheckClick('A', 'B'), 'B');
}

TEST_F(Clicks, AnotherKeyPressedWhileHeldDropsTheMatch) {
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
  Down('A');
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
  Down('B');  // 'B' is now the last key pressed and is held
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
  EXPECT_EQ(gClickState, 0);
  Up('A');
  Up('B');
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
}

TEST_F(Clicks, FirstListedCodeWinsAndCompletingClearsBothPresses) {
  h_.LeftDown();
  h_.Pump();
  EXPECT_EQ(gvSystem::CheckClick(1, 'A', 0), 0);  // not armed: a button is held
  h_.LeftUp();
  h_.Pump();
  Down('A');
  Up('A');
  // Both listed inputs went down and up; the left button comes first in the list.
  EXPECT_EQ(gvSystem::CheckClick(1, 'A', 0), 1);
  EXPECT_EQ(gSequenceKey, 0);
  EXPECT_EQ(gSequenceButton, 0);
  EXPECT_EQ(gvSystem::CheckClick(1, 'A', 0), 0);
}

TEST_F(Clicks, AnotherKeysTapWhileHeldCompletesTheMatch) {
  // The tap replaces the last key pressed, which drops the match, and its release leaves no
  // key down, which completes it in the same call: the held key's code comes back.
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
  Down('A');
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 0);
  Down('B');
  Up('B');
  EXPECT_EQ(gvSystem::CheckClick('A', 0), 'A');
  EXPECT_EQ(gClickState, 0);
}

TEST_F(Clicks, WatchKeyCountsReleases) {
  gvSystem::WatchKey('W');
  for (int i = 0; i < 3; ++i) {
    Down('W');
    EXPECT_EQ(gvSystem::GetWatchCount(), i);  // presses do not count
    Up('W');
  }
  Down('X');
  Up('X');
  EXPECT_EQ(gvSystem::GetWatchCount(), 3);
  gvSystem::WatchKey('X');
  EXPECT_EQ(gvSystem::GetWatchCount(), 0);
  Down('X');
  Up('X');
  EXPECT_EQ(gvSystem::GetWatchCount(), 1);
}

// ---- cursor, wait, window ----------------------------------------------------------------

TEST(CursorPosition, ClientPixelsPlusTheWindowsPlace) {
  Harness h;
  gWindowX = 120;
  gWindowY = -30;
  gvSystem::SetCursorPos(5, 40);
  int x = 0, y = 0;
  ASSERT_TRUE(pf::GetCursorPos(&x, &y));
  EXPECT_EQ(x, 125);
  EXPECT_EQ(y, 10);
}

TEST(BusyWait, RunsPastTheDeadlineThenResetsTheFrameTime) {
  struct Case {
    const char* name;
    uint32_t start;
    int ms;
    uint32_t waited;  // clock time spent in the wait
  };
  const Case cases[] = {
      {"50 ms ends one past the deadline", 100000, 50, 51},
      {"0 ms", 100000, 0, 1},
      {"a negative wait ends at once", 100000, -5, 0},
      {"a deadline beyond the clock's wrap still waits", 0xFFFFFFF0u, 100, 101},
      {"a deadline of all ones still ends", 100000, static_cast<int>(0xFFFFFFFFu - 100000u), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::Options o;
    o.clock.startMs = c.start;
    Harness h(o);
    gFrameSeconds = 0.25f;
    gvSystem::Wait(c.ms);
    EXPECT_EQ(gWaitDeadline[11], c.start + static_cast<uint32_t>(c.ms));
    EXPECT_EQ(pf::TimeGetTime() - c.start, c.waited);
    EXPECT_EQ(gFrameSeconds, 0.0f);
    EXPECT_EQ(gFrameTimeBase, pf::TimeGetTime());
  }
}

TEST(BusyWait, DispatchesNothing) {
  Harness h;
  ASSERT_TRUE(h.StartUp());
  h.Pump();
  h.KeyDown('A');
  gvSystem::Wait(20);
  EXPECT_EQ(gLastKey, 0);
  pf::Message m;
  ASSERT_TRUE(pf::PeekMessage(&m, false));
  EXPECT_EQ(m.message, pf::msg::KeyDown);
}

TEST(WindowQueries, WindowedFollowsTheProfile) {
  for (const DisplayProfile* p : {&kWideProfile, &kStdProfile}) {
    harness::Options o;
    o.profile = p;
    Harness h(o);
    ASSERT_TRUE(h.StartUp());
    EXPECT_EQ(gvSystem::IsWindowed(), p == &kWideProfile ? 1 : 0);
  }
}

// ---- base folder and number files -----------------------------------------------------------

using NumberFiles = Scratch;

TEST_F(NumberFiles, SavedAsDecimalTextAndReadBack) {
  for (int value : {0, 7, -1, 123456, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(value);
    gvSystem::SaveNumber("SCORE.DAT", value);
    EXPECT_EQ(ReadFile(Program() / "SCORE.DAT"), std::to_string(value));
    EXPECT_EQ(gvSystem::LoadNumber("SCORE.DAT"), value);
  }
  // A backslash separates folders; the letter case of a name does not matter.
  fs::create_directories(Program() / "Save");
  gvSystem::SaveNumber("SAVE\\hi.dat", 42);
  EXPECT_EQ(ReadFile(Program() / "Save" / "hi.dat"), "42");
  EXPECT_EQ(gvSystem::LoadNumber("save/HI.DAT"), 42);
  gvSystem::SaveNumber("Save/HI.dat", 43);
  EXPECT_EQ(ReadFile(Program() / "Save" / "hi.dat"), "43");
}

TEST_F(NumberFiles, DamagedOrMissingFilesGiveZero) {
  struct Case {
    const char* name;
    std::string text;
    int value;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"no digits", "abc", 0},
      {"a sign alone", "-", 0},
      {"white space before, text after", " \n\t 42xyz", 42},
      {"signs", "-17", -17},
      {"plus", "+5", 5},
      {"smallest int", "-2147483648", INT_MIN},
      {"just past int", "2147483648", 0},
      {"far past int", "99999999999999999999999999", 0},
      {"binary", std::string("\0\xff\x01 7", 5), 0},
      {"only a first number", "12 34", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Program() / "N.DAT", c.text);
    EXPECT_EQ(gvSystem::LoadNumber("N.DAT"), c.value);
  }
  EXPECT_EQ(gvSystem::LoadNumber("MISSING.DAT"), 0);
  fs::create_directories(Program() / "FOLDER.DAT");
  EXPECT_EQ(gvSystem::LoadNumber("FOLDER.DAT"), 0);
  gvSystem::SaveNumber("FOLDER.DAT", 5);  // cannot be created: nothing happens
  EXPECT_TRUE(fs::is_directory(Program() / "FOLDER.DAT"));
}

TEST_F(NumberFiles, NamesOutsideTheFolderOrTooLongWriteNothing) {
  const std::string names[] = {
      "",
      "../ESCAPE.DAT",
      "SUB\\..\\..\\ESCAPE.DAT",
      (root_ / "ABSOLUTE.DAT").string(),
      std::string(5000, 'N'),
      std::string(300, 'N') + "/X.DAT",
      std::string("ZERO\0.DAT", 9),
      "NOFOLDER/X.DAT",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 40));
    gvSystem::SaveNumber(name, 9);
    EXPECT_EQ(gvSystem::LoadNumber(name), 0);
  }
  EXPECT_FALSE(fs::exists(root_ / "ESCAPE.DAT"));
  EXPECT_FALSE(fs::exists(root_ / "ABSOLUTE.DAT"));
  EXPECT_TRUE(fs::is_empty(Program()));
  // A file that does lie outside is not read either.
  WriteFile(root_ / "OUTSIDE.DAT", "77");
  EXPECT_EQ(gvSystem::LoadNumber("../OUTSIDE.DAT"), 0);
}

TEST_F(NumberFiles, BaseFolderMovesThemUnderTheProgramsFolderName) {
  // The base folder names a folder holding one folder per program, named like the program's.
  const fs::path saves = root_ / "saves";
  fs::create_directories(saves / "game");
  WriteFile(Config() / "SHOOTER.INI", saves.string() + "\\\r\nsecond line\n");
  gvSystem::SetBaseFolder("SHOOTER.INI");
  EXPECT_EQ(gBaseFolder, saves.string());
  EXPECT_EQ(gvSystem::GetPath(1), saves.string() + "/game/");
  EXPECT_EQ(gvSystem::GetPath(0), Program().string() + "/");
  gvSystem::SaveNumber("HI.DAT", 1234);
  EXPECT_EQ(ReadFile(saves / "game" / "HI.DAT"), "1234");
  EXPECT_FALSE(fs::exists(Program() / "HI.DAT"));
  EXPECT_EQ(gvSystem::LoadNumber("HI.DAT"), 1234);

  // A base folder that cannot be read clears the one set before.
  gvSystem::SetBaseFolder("NONE.INI");
  EXPECT_EQ(gBaseFolder, "");
  EXPECT_EQ(gvSystem::LoadNumber("HI.DAT"), 0);
}

TEST_F(NumberFiles, BaseFolderFileLines) {
  struct Case {
    const char* name;
    std::string text;
    std::string folder;
  };
  const Case cases[] = {
      {"one newline and one separator go", "/data/games//\n\n", "/data/games/"},
      {"no line end", "/data/games", "/data/games"},
      {"a lone root stays", "/\n", "/"},
      {"an empty line", "\nnext\n", ""},
      {"empty file", "", ""},
      {"255 characters", "/" + std::string(254, 'g') + "\r\n", "/" + std::string(254, 'g')},
      {"a longer line names no folder", "/" + std::string(255, 'g') + "\n", ""},
      {"a very long line", std::string(100000, 'g'), ""},
      {"cut at a NUL", std::string("/data\0junk\n", 11), "/data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Config() / "BASE.INI", c.text);
    gBaseFolder = "stale";
    gvSystem::SetBaseFolder("BASE.INI");
    EXPECT_EQ(gBaseFolder, c.folder);
  }
  // Names that leave the settings folder are not read.
  WriteFile(root_ / "OUT.INI", "/elsewhere\n");
  for (const char* name : {"../OUT.INI", "", "/etc/hostname"}) {
    SCOPED_TRACE(name);
    gBaseFolder = "stale";
    gvSystem::SetBaseFolder(name);
    EXPECT_EQ(gBaseFolder, "");
  }
}

TEST_F(NumberFiles, SettingsFolderFallsBackToHomeConfig) {
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  const fs::path home = root_ / "home";
  WriteFile(home / ".config" / "BASE.INI", "/from/home\n");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  gvSystem::SetBaseFolder("BASE.INI");
  EXPECT_EQ(gBaseFolder, "/from/home");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  gvSystem::SetBaseFolder("BASE.INI");
  EXPECT_EQ(gBaseFolder, "");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

// A named pipe that the test itself holds open at both ends, with some text waiting in it:
// opening it can then never stall, so a reader or writer that does not refuse it shows up as
// text taken out of the pipe or put into it.
class HeldPipe {
 public:
  HeldPipe(const fs::path& path, const std::string& waiting) {
    if (mkfifo(path.c_str(), 0600) != 0) return;
    fd_ = open(path.c_str(), O_RDWR | O_NONBLOCK);
    ok_ = fd_ >= 0 && (waiting.empty() || write(fd_, waiting.data(), waiting.size()) ==
                                              static_cast<ssize_t>(waiting.size()));
  }
  ~HeldPipe() {
    if (fd_ >= 0) close(fd_);
  }
  bool Ok() const { return ok_; }
  // Everything in the pipe now.
  std::string Contents() const {
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
      out.append(buffer, static_cast<size_t>(n));
    return out;
  }

 private:
  int fd_ = -1;
  bool ok_ = false;
};

TEST_F(NumberFiles, PipesAreNeitherReadNorWritten) {
  {
    HeldPipe pipe(Program() / "HI.DAT", "42\n");
    ASSERT_TRUE(pipe.Ok());
    EXPECT_EQ(gvSystem::LoadNumber("HI.DAT"), 0);
    gvSystem::SaveNumber("HI.DAT", 7);
    EXPECT_EQ(pipe.Contents(), "42\n");
  }
  {
    HeldPipe pipe(Config() / "BASE.INI", "/from/pipe\n");
    ASSERT_TRUE(pipe.Ok());
    gBaseFolder = "stale";
    gvSystem::SetBaseFolder("BASE.INI");
    EXPECT_EQ(gBaseFolder, "");
    EXPECT_EQ(pipe.Contents(), "/from/pipe\n");
  }
}

// ---- debug log ----------------------------------------------------------------------------

using DebugLog = Scratch;

TEST_F(DebugLog, AppendsLinesInTheWorkingFolder) {
  gvSystem::Log("stage %d boss %s", 2, "ready");
  gvSystem::Log("x=%.1f", 1.5);
  const std::string longText(20000, 'z');
  gvSystem::Log("%s", longText.c_str());
  EXPECT_EQ(ReadFile(root_ / "DEBUG.TXT"), "stage 2 boss ready\nx=1.5\n" + longText + "\n");
  EXPECT_FALSE(fs::exists(Program() / "DEBUG.TXT"));
}

TEST_F(DebugLog, NothingWhenItCannotBeOpened) {
  fs::create_directories(root_ / "DEBUG.TXT");
  gvSystem::Log("lost %d", 1);
  EXPECT_TRUE(fs::is_directory(root_ / "DEBUG.TXT"));
}

TEST_F(DebugLog, NothingIntoAPipe) {
  HeldPipe pipe(root_ / "DEBUG.TXT", "");
  ASSERT_TRUE(pipe.Ok());
  gvSystem::Log("lost %d", 2);
  EXPECT_EQ(pipe.Contents(), "");
}

// ---- date, time and machine queries ---------------------------------------------------------

class Calendar : public ::testing::Test {
 protected:
  void SetUp() override { SetZone("UTC0"); }
  void TearDown() override { SetZone(nullptr); }
  static void SetZone(const char* zone) {
    if (zone) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
};

TEST_F(Calendar, DateAndDayNameFollowTheClock) {
  // 2023-11-19 00:00:00 UTC was a Sunday; one day after another, the names run from Sunday.
  const char* names[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int d = 0; d < 7; ++d) {
    SCOPED_TRACE(d);
    harness::Options o;
    o.clock.calendarSeconds = 1700352000 + 86400LL * d;
    Harness h(o);
    int year = 0, month = 0, day = 0;
    char name[3] = {'?', '?', '?'};
    gvSystem::GetDate(year, month, day, name);
    EXPECT_EQ(year, 2023);
    EXPECT_EQ(month, 11);
    EXPECT_EQ(day, 19 + d);
    EXPECT_EQ(name[2], '\0');
    EXPECT_EQ(pf::SjisToUtf8(name), names[d]);
  }
}

TEST_F(Calendar, LocalTimeMovesWithTheClockAndTheZone) {
  Harness h;  // the harness's fixed calendar: 2023-11-14 22:13:20 UTC, a Tuesday
  int hour = 0, minute = 0, second = 0;
  gvSystem::GetTime(hour, minute, second);
  EXPECT_EQ((std::vector<int>{hour, minute, second}), (std::vector<int>{22, 13, 20}));
  h.AdvanceMs(50000);
  gvSystem::GetTime(hour, minute, second);
  EXPECT_EQ((std::vector<int>{hour, minute, second}), (std::vector<int>{22, 14, 10}));
  // Nine hours east it is already the next morning, a Wednesday.
  SetZone("JST-9");
  gvSystem::GetTime(hour, minute, second);
  EXPECT_EQ(hour, 7);
  int year = 0, month = 0, day = 0;
  char name[3] = {};
  gvSystem::GetDate(year, month, day, name);
  EXPECT_EQ(day, 15);
  EXPECT_EQ(pf::SjisToUtf8(name), "水");
}

using MachineQueries = Scratch;

TEST_F(MachineQueries, DiskFreeWrapsIn32BitsAndAsksAboutTheProgramsFolder) {
  std::vector<std::string> asked;
  uint64_t unitBytes = 0, freeUnits = 0;
  pf::SystemQueryHooks hooks;
  hooks.diskSpace = [&](const std::string& path) -> std::optional<pf::DiskSpace> {
    asked.push_back(path);
    return pf::DiskSpace{unitBytes, freeUnits};
  };
  pf::SetSystemQueryHooks(hooks);
  struct Case {
    uint64_t unitBytes, freeUnits;
    uint32_t result;
  };
  const Case cases[] = {
      {4096, 1000, 4096000},
      {4096, 0x100000, 0},                     // exactly 4 GiB
      {4096, 2000000, 3897032704u},            // 8 192 000 000 mod 2^32
      {512, 0x900000 + 3, 0x20000000 + 1536},  // 4.5 GiB and a little
  };
  for (const Case& c : cases) {
    unitBytes = c.unitBytes;
    freeUnits = c.freeUnits;
    EXPECT_EQ(gvSystem::GetDiskFree('C'), c.result) << c.unitBytes << " x " << c.freeUnits;
  }
  EXPECT_EQ(gvSystem::GetDiskFree('d'), 0x20000000u + 1536);
  for (const std::string& path : asked) EXPECT_EQ(path, Program().string() + "/");
  // Not a drive letter: no drive, no query.
  asked.clear();
  for (char c : {'?', '\0', '1', ':'}) EXPECT_EQ(gvSystem::GetDiskFree(c), 0u);
  EXPECT_TRUE(asked.empty());
  // A failing query gives 0.
  hooks.diskSpace = [](const std::string&) { return std::optional<pf::DiskSpace>(); };
  pf::SetSystemQueryHooks(hooks);
  EXPECT_EQ(gvSystem::GetDiskFree('C'), 0u);
}

TEST_F(MachineQueries, RealDiskAndMemoryAnswer) {
  std::optional<pf::DiskSpace> space = pf::GetDiskSpace(Program().string());
  ASSERT_TRUE(space.has_value());
  EXPECT_GT(space->unitBytes, 0u);
  EXPECT_FALSE(pf::GetDiskSpace((root_ / "no" / "such").string()).has_value());
  EXPECT_GT(gvSystem::GetFreeMemory(), 0u);
}

TEST_F(MachineQueries, FreeMemoryStopsAtTheTopOf32Bits) {
  uint64_t bytes = 0;
  pf::SystemQueryHooks hooks;
  hooks.availableMemory = [&] { return bytes; };
  pf::SetSystemQueryHooks(hooks);
  const std::pair<uint64_t, uint32_t> cases[] = {{0, 0},
                                                 {512ull << 20, 512u << 20},
                                                 {0xFFFFFFFFull, 0xFFFFFFFFu},
                                                 {0x100000000ull, 0xFFFFFFFFu},
                                                 {16ull << 30, 0xFFFFFFFFu}};
  for (const auto& [in, out] : cases) {
    bytes = in;
    EXPECT_EQ(gvSystem::GetFreeMemory(), out) << in;
  }
}

TEST_F(MachineQueries, WindowsVersionCodes) {
  using F = pf::OsFamily;
  struct Case {
    F family;
    int major, minor;
    int code;
  };
  const Case cases[] = {
      {F::Win32s, 3, 11, 310},    {F::Windows95, 4, 0, 950},  {F::Windows95, 4, 10, 980},
      {F::Windows95, 4, 90, 980}, {F::Windows95, 3, 95, 395}, {F::Windows95, 5, 1, 501},
      {F::WindowsNt, 5, 0, 2000}, {F::WindowsNt, 5, 1, 2000}, {F::WindowsNt, 5, 2, 2000},
      {F::WindowsNt, 6, 1, 6010}, {F::WindowsNt, 4, 0, 4000}, {F::WindowsNt, 10, 0, 10000},
      {F::Other, 6, 8, -1},
  };
  pf::OsVersion version;
  pf::SystemQueryHooks hooks;
  hooks.osVersion = [&] { return version; };
  pf::SetSystemQueryHooks(hooks);
  for (const Case& c : cases) {
    version = pf::OsVersion{c.family, c.major, c.minor};
    EXPECT_EQ(gvSystem::GetWindowsVersion(), c.code) << c.major << "." << c.minor;
  }
  // This system is none of the Windows families.
  pf::SetSystemQueryHooks({});
  EXPECT_EQ(pf::GetOsVersion().family, F::Other);
  EXPECT_EQ(gvSystem::GetWindowsVersion(), -1);
}

// ---- colour-depth check ---------------------------------------------------------------------

using ColorDepth = Scratch;

constexpr char kDepthMessage32[] =
    "　ウィンドウ状態で実行しようとしていますが、画面が65536色以下に設定されています。\n"
    "正しく動作させるには、1670万色以上に設定するか、フルスクリーンで実行させて下さい。\r\n";

TEST_F(ColorDepth, SwitchingWithAStarWritesNoFile) {
  // The desktop here runs at 16 bits; a preferred depth of 32 is above it.
  gFullScreen = 0;
  gScreenDepth = 32;
  h_->AnswerBoxesWith(pf::mb::AnswerYes);
  EXPECT_EQ(gvSystem::CheckColorDepth("*"), 1);
  ASSERT_EQ(h_->Boxes().size(), 2u);
  EXPECT_EQ(h_->Boxes()[0].text, kDepthMessage32);
  EXPECT_EQ(h_->Boxes()[0].caption, "メッセージ");
  EXPECT_EQ(h_->Boxes()[1].text, "フルスクリーンに切り換えますか？\r\n");
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(gEndDone, 0);
  EXPECT_TRUE(fs::is_empty(Program()));
}

TEST_F(ColorDepth, ASettingNameSavesFullScreen) {
  gFullScreen = 0;
  gScreenDepth = 24;
  h_->AnswerBoxesWith(pf::mb::AnswerYes);
  EXPECT_EQ(gvSystem::CheckColorDepth("SCREEN.DAT"), 1);
  ASSERT_EQ(h_->Boxes().size(), 2u);
  EXPECT_EQ(h_->Boxes()[0].text, kDepthMessage32);
  EXPECT_EQ(h_->Boxes()[1].text, "フルスクリーンに設定し直しますか？\r\n");
  EXPECT_EQ(ReadFile(Program() / "SCREEN.DAT"), "1");
  EXPECT_EQ(gvSystem::LoadNumber("SCREEN.DAT"), 1);
  EXPECT_EQ(gFullScreen, 1);
}

TEST_F(ColorDepth, NoOrNoNameEndsTheProgram) {
  for (const char* name : {"SCREEN.DAT", ""}) {
    SCOPED_TRACE(name);
    gEndDone = 0;
    gCloseState = 0;
    gFullScreen = 0;
    gScreenDepth = 32;
    const size_t before = h_->Boxes().size();
    EXPECT_EQ(gvSystem::CheckColorDepth(name), 0);  // the harness answers No
    EXPECT_EQ(h_->Boxes().size() - before, name[0] ? 2u : 1u);
    EXPECT_EQ(gEndDone, 1);
    EXPECT_EQ(gCloseState, 2);
    EXPECT_EQ(gFullScreen, 0);
  }
  EXPECT_TRUE(fs::is_empty(Program()));
}

TEST_F(ColorDepth, GoesOnWithoutABox) {
  struct Case {
    const char* name;
    int fullScreen, depth;
  };
  const Case cases[] = {
      {"full screen", 1, 32},
      {"desktop as deep as asked", 0, 16},
      {"desktop deeper", 0, 8},
      {"a depth the check does not know", 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gFullScreen = c.fullScreen;
    gScreenDepth = c.depth;
    EXPECT_EQ(gvSystem::CheckColorDepth("*"), 1);
    EXPECT_TRUE(h_->Boxes().empty());
    EXPECT_EQ(gEndDone, 0);
  }
}

}  // namespace
