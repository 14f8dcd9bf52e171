/*
 * Runs the program inside a test, headless, with offline audio and a clock moved by hand. Init
 * installs hooks that record message boxes, sound starts and MIDI commands, and resets globals
 * that outlive a test in the same process; the destructor takes the hooks and overrides away
 * again. Input helpers only queue messages. Pump dispatches them, and RunFrame alternates Pump,
 * IdlePass and small clock steps until a frame has run. The free functions at the end inspect the
 * back buffer, the refresh phase and the rendered audio.
 */
#include "tests/harness/harness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/system/random.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/audio.h"
#include "platform/codes.h"
#include "platform/instance_lock.h"
#include "platform/midi.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "tests/harness/draw_util.h"

namespace harness {

namespace {
// Packs x into the low word and y into the high word, as mouse messages carry them. The masks keep
// a negative x out of the y half: (-1, 2) gives 0x0002FFFF.
intptr_t Point(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(x) & 0xFFFF) |
                               ((static_cast<uint32_t>(y) & 0xFFFF) << 16));
}
}  // namespace

Harness::Harness() { Init(Options{}); }
Harness::Harness(const Options& options) { Init(options); }

void Harness::Init(const Options& options) {
  // The program's folder: the one the test names, else one a test fixture has set up already,
  // else the build folder, where the generated pictures, sounds and music lie.
  // The harness takes back a folder it set itself when it goes, so that the next test in the
  // same process starts from the build folder again.
  if (!options.assetsFolder.empty()) {
    pf::SetProgramFolderOverride(options.assetsFolder);
    ownsFolder_ = true;
  } else if (!pf::HasProgramFolderOverride()) {
    pf::SetProgramFolderOverride(SHOOTER_BINARY_DIR);
    ownsFolder_ = true;
  }
  pf::SetHeadless(true);
  pf::UseManualClock(options.clock);
  pf::ResetMessageQueue();
  // The hooks capture this, so they must not outlive the harness; the destructor clears them.
  pf::SetMessageBoxHook(
      [this](const std::string& text, const std::string& caption, uint32_t flags) {
        boxes_.push_back(BoxRecord{text, caption, flags});
        // An answer_ of 0 means the test has chosen none. A yes/no box, told by the low four bits
        // of its flags, is then answered No, and other boxes OK.
        if (answer_ != 0) return answer_;
        return (flags & 0xF) == pf::mb::YesNo ? pf::mb::AnswerNo : pf::mb::AnswerOk;
      });
  pf::SetAudioMode(pf::AudioMode::Offline);
  pf::SetAudioEventHook([this](const pf::AudioEvent& e) {
    if (e.kind == pf::AudioEvent::Beep) ++beeps_;
    if (e.kind != pf::AudioEvent::Play) return;
    // Finds which object and copy own the buffer that started. A buffer that belongs to none is
    // still recorded, with -1 for both, so the number of records equals the number of starts.
    SoundPlayRecord record{-1, -1, e.looping};
    for (int i = 0; i < kSoundObjectCount && record.object < 0; ++i) {
      for (int j = 0; j < gSoundObjects[i].mixCount; ++j) {
        if (gSoundObjects[i].copies[j].buffer == e.buffer)
          record = SoundPlayRecord{i, j, e.looping};
      }
    }
    soundPlays_.push_back(record);
  });
  pf::SetMciCommandHook([this](const std::string& command) { midiCommands_.push_back(command); });
  // A lock folder of this test's own, so tests running side by side never share a lock.
  lockDir_ = (std::filesystem::temp_directory_path() / ("shooter-test-" + std::to_string(getpid())))
                 .string();
  setenv("SHOOTER_LOCK_DIR", lockDir_.c_str(), 1);
  SelectProfile(options.profile ? *options.profile : kWideProfile);
  gvSystem::Init();
  // These globals keep their values from the test before in the same process, so they are cleared
  // by hand.
  gEndDone = 0;
  gEngineError = 0;
  gTransitionLevel = 0;
  gScrollViewOn = 0;
  gTextInputMode = 0;
  // What the effects keep for the program's life starts afresh with each test, as it does
  // with each run of the program.
  draw_internal::ResetFilterState();
  draw_internal::ResetGlowState();
  draw_internal::ResetWarpTable();
  gvTimer::SetFrameRate(60);
  gvTimer::SetWaitMode(1);
  SeedRand(static_cast<uint32_t>(pf::CalendarSeconds()));
}

// The queue is emptied after the window is destroyed, so that messages left by its destruction do
// not reach the next test.
Harness::~Harness() {
  gvDraw::Release();
  if (pf::MainWindow()) pf::DestroyMainWindow();
  pf::ReleaseInstanceLock();
  pf::ResetMessageQueue();
  pf::SetMessageBoxHook(nullptr);
  pf::SetAudioEventHook(nullptr);
  pf::SetMciCommandHook(nullptr);
  pf::SetSystemQueryHooks({});
  pf::CloseAudio();
  pf::UseRealClock();
  // A folder set by someone else, such as a TempFolder, stays in place for its owner to clear.
  if (ownsFolder_) pf::SetProgramFolderOverride("");
  std::error_code ec;
  std::filesystem::remove_all(lockDir_, ec);
}

// Messages posted by the start-up are left in the queue; activation, for one, takes effect at the
// caller's first Pump.
bool Harness::StartUp() {
  if (!::StartUpWindow("")) return false;
  gvSystem::ResetFrameTime();
  gvSystem::OnActivate(0);
  return true;
}

// The qualifier is needed: a plain StartUp would name the member, which takes no argument.
bool Harness::StartGame() { return ::StartUp(""); }

// Widened before the multiplication, since a 32-bit product would overflow above 4294967 ms.
void Harness::AdvanceMs(uint32_t ms) { pf::AdvanceClockMicros(static_cast<int64_t>(ms) * 1000); }
void Harness::AdvanceMicros(int64_t micros) { pf::AdvanceClockMicros(micros); }

void Harness::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // With no window the message is queued for handle 1.
  pf::PostMessage(pf::MainWindow() ? pf::MainWindow() : 1, message, wParam, lParam);
}

// The last argument is the key data: repeat count 1 and bit 30 clear, which means the key was up
// before.
void Harness::KeyDown(int key) { Post(pf::msg::KeyDown, static_cast<uintptr_t>(key), 1); }
void Harness::KeyRepeat(int key) {
  // Bit 30 set tells the window procedure that the key was already down.
  Post(pf::msg::KeyDown, static_cast<uintptr_t>(key), 1 | (intptr_t{1} << 30));
}
void Harness::KeyUp(int key) {
  // 3 << 30 sets bit 30, the key was down, and bit 31, it is being released.
  Post(pf::msg::KeyUp, static_cast<uintptr_t>(key), 1 | (intptr_t{3} << 30));
}
void Harness::SysKeyDown(int key) { Post(pf::msg::SysKeyDown, static_cast<uintptr_t>(key), 1); }
void Harness::MouseMove(int x, int y) { Post(pf::msg::MouseMove, 0, Point(x, y)); }
void Harness::LeftDown() { Post(pf::msg::LButtonDown); }
void Harness::LeftUp() { Post(pf::msg::LButtonUp); }
void Harness::LeftDoubleClick() { Post(pf::msg::LButtonDblClk); }
void Harness::RightDown() { Post(pf::msg::RButtonDown); }
void Harness::RightUp() { Post(pf::msg::RButtonUp); }

// Handles messages until the queue is empty or a quit message comes. quit_ is never cleared, so
// after a quit later calls dispatch nothing and return false.
bool Harness::Pump() {
  pf::Message m;
  while (!quit_ && pf::PeekMessage(&m, true)) {
    if (m.message == pf::msg::Quit) {
      quit_ = true;
      break;
    }
    pf::DispatchMessage(m);
  }
  return !quit_;
}

// Returns true as soon as one frame has run, and false on quit or when limitMs of clock time
// passes without a frame. Messages go first in each pass, so input queued before the call is seen
// by that frame. The clock moves only after a pass without a frame, so it still stands at the
// frame's own time on return.
bool Harness::RunFrame(uint32_t limitMs) {
  const int64_t limit = static_cast<int64_t>(limitMs) * 1000;
  for (int64_t spent = 0; spent <= limit; spent += kPassStepMicros) {
    if (!Pump()) return false;
    if (IdlePass()) return true;
    pf::AdvanceClockMicros(kPassStepMicros);
  }
  return false;
}

int Harness::PlaysOf(int object) const {
  int n = 0;
  for (const SoundPlayRecord& r : soundPlays_) n += r.object == object ? 1 : 0;
  return n;
}

// Passing an earlier length of the command list as from limits the search to commands sent since
// then.
bool Harness::SawMidi(const std::string& text, size_t from) const {
  for (size_t i = from; i < midiCommands_.size(); ++i) {
    if (midiCommands_[i].find(text) != std::string::npos) return true;
  }
  return false;
}

int Harness::MidiOpensOf(const std::string& name) const {
  int opens = 0;
  for (const std::string& c : midiCommands_) {
    // Both words must occur in the same command, so play or close commands naming the file are not
    // counted.
    if (c.find("open") != std::string::npos && c.find(name) != std::string::npos) ++opens;
  }
  return opens;
}

uint16_t BackBufferPixel(int x, int y) { return drawtest::SurfacePixel(gBackBuffer, x, y); }

void SetBackBufferPixel(int x, int y, uint16_t value) {
  drawtest::SetSurfacePixel(gBackBuffer, x, y, value);
}

int64_t MicrosSinceRefresh() {
  int64_t now = 0;
  pf::QueryPerformanceCounter(&now);
  // Refreshes fall on whole multiples of kRefreshMicros of the counter, so the remainder is the
  // time since the last one.
  return now % kRefreshMicros;
}

// Compares a part of a picture with the back buffer at (x, y). Picture pixels of 0 are transparent
// and skipped; the result is the number of opaque pixels that matched, or -1 at the first
// difference or when the part cannot be read. A 2 x 2 part with one 0 pixel and three matches
// gives 3, and a wholly transparent part gives 0.
int PictureMatch(int x, int y, int picture, int left, int top, int w, int h) {
  pf::Surface* surface = draw_internal::ObjectSurface(picture);
  if (!surface || left < 0 || top < 0 || left + w > pf::SurfaceWidth(surface) ||
      top + h > pf::SurfaceHeight(surface))
    return -1;
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (pf::LockSurface(surface, &pixels, &pitch) != pf::kSurfaceOk) return -1;
  int opaque = 0;
  for (int j = 0; j < h && opaque >= 0; ++j) {
    const auto* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                        (top + j) * pitch);
    for (int i = 0; i < w && opaque >= 0; ++i) {
      if (row[left + i] == 0) continue;
      // -1 ends both loops through their conditions, so the unlock below is still reached. Opaque
      // pixels that fall off the screen read as 0 and count as a difference.
      opaque = row[left + i] == BackBufferPixel(x + i, y + j) ? opaque + 1 : -1;
    }
  }
  pf::UnlockSurface(surface);
  return opaque;
}

std::vector<int16_t> RenderAudio(int frames) {
  // Two samples per frame: 100 frames give 200 values. Zero or a negative count gives an empty
  // list.
  std::vector<int16_t> out(static_cast<size_t>(frames > 0 ? frames : 0) * 2);
  if (frames > 0) pf::RenderAudio(out.data(), frames);
  return out;
}

}  // namespace harness
