#pragma once
// The headless test harness: a manual clock behind every time query, a fixed calendar time
// for the random seeds, injected window messages and recorders. One Harness per test; it
// puts the engine in its start-up state and the platform in headless mode.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"

struct DisplayProfile;

namespace harness {

struct BoxRecord {
  std::string text;
  std::string caption;
  uint32_t flags;
};

// One start of a sound object's duplicate buffer (object -1 when the buffer is no object's).
struct SoundPlayRecord {
  int object;
  int copy;
  bool looping;
};

struct Options {
  const DisplayProfile* profile = nullptr;  // kWideProfile when null
  pf::ManualClockOptions clock;
  std::string
      assetsFolder;  // the program's folder; the build folder (with the generated files) if empty
};

class Harness {
 public:
  Harness();
  explicit Harness(const Options& options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // The program's start-up without the asset loading: the window, the seed, the input
  // method; the screen is not open yet.
  bool StartUp();
  // The whole start-up as the entry point runs it, the screen and every asset included.
  bool StartGame();

  // Time.
  void AdvanceMs(uint32_t ms);
  void AdvanceMicros(int64_t micros);

  // Input, queued as the window would queue it.
  void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
  void KeyDown(int virtualKey);
  void KeyRepeat(int virtualKey);
  void KeyUp(int virtualKey);
  void SysKeyDown(int virtualKey);
  void MouseMove(int x, int y);
  void LeftDown();
  void LeftUp();
  void LeftDoubleClick();
  void RightDown();
  void RightUp();

  // Dispatches every waiting message, as the message loop does before an idle pass.
  // False once the quit message has been taken.
  bool Pump();
  // Dispatches waiting messages, then runs idle passes, moving the clock forward between
  // them, until a scene frame has run. False when none ran within limitMs of clock time or
  // the program quit.
  bool RunFrame(uint32_t limitMs = 2000);
  bool Quit() const { return quit_; }

  // Message boxes shown so far; the next answers to give (default: Ok / No).
  const std::vector<BoxRecord>& Boxes() const { return boxes_; }
  void AnswerBoxesWith(int answer) { answer_ = answer; }

  // Sound: starts of sound buffers, system beeps and MIDI commands (an open written out as its
  // command text), in the order they happened. Sound runs offline: nothing is heard, and
  // RenderAudio below plays it.
  const std::vector<SoundPlayRecord>& SoundPlays() const { return soundPlays_; }
  int Beeps() const { return beeps_; }
  const std::vector<std::string>& MidiCommands() const { return midiCommands_; }
  // Starts of the given sound object's buffers so far.
  int PlaysOf(int object) const;
  // Whether a MIDI command from the from-th on holds the given text.
  bool SawMidi(const std::string& text, size_t from = 0) const;
  // Opens of the given music file so far.
  int MidiOpensOf(const std::string& name) const;

  // The fine step by which RunFrame moves the clock between idle passes.
  static constexpr int64_t kPassStepMicros = 100;

 private:
  void Init(const Options& options);
  std::vector<BoxRecord> boxes_;
  int answer_ = 0;
  bool quit_ = false;
  std::string lockDir_;
  bool ownsFolder_ = false;  // the program folder is the one this harness set
  std::vector<SoundPlayRecord> soundPlays_;
  int beeps_ = 0;
  std::vector<std::string> midiCommands_;
};

// The back buffer's pixel at (x, y); 0 when there is no back buffer or the point lies outside.
uint16_t BackBufferPixel(int x, int y);
// Sets the back buffer's pixel at (x, y) (nothing when it lies outside).
void SetBackBufferPixel(int x, int y, uint16_t value);
// The manual clock's counter runs in microseconds, and the display refreshes 60 times a
// second from 0: the time since the last refresh, which shows how long a frame slept after
// its present waited for one.
constexpr int64_t kRefreshMicros = 1000000 / 60;
int64_t MicrosSinceRefresh();

// How the w x h block of the back buffer at (x, y) compares with the block of a picture at
// (left, top): -1 when an opaque pixel of the picture differs (or the picture cannot be read),
// else the number of opaque pixels (keyed pixels show whatever lay behind them).
int PictureMatch(int x, int y, int picture, int left, int top, int w, int h);

// Runs the sound output for the given frames (effects and music, 44.1 kHz) and returns the
// interleaved stereo samples; the music's position and end notices advance with it.
std::vector<int16_t> RenderAudio(int frames);

}  // namespace harness
