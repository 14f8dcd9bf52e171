/*
 * Holds the window, input and mode globals and the services built on them: start-up and shutdown,
 * the single-instance check, frame timing, numbered waits, key states, cursor clipping, message
 * boxes and paths. Init sets the defaults and starts the frame clock, while Reset disarms the
 * waits and clips the cursor in full screen. UpdateFrameTime turns the clock into gFrameSeconds,
 * measured from gFrameTimeBase. Failures go through Error, which latches gEngineError until
 * EndOnError sees it and runs End. End does its work once and gives back the instance lock that
 * CheckInstance took.
 */
#include "engine/system/system.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "engine/text/text.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/instance_lock.h"
#include "platform/system.h"
#include "platform/window.h"

pf::WindowHandle gMainWindow = 0;
uintptr_t gInstance = 0;
std::string gCommandLine;
int gWindowFlags = 0;
int gWindowX = 0, gWindowY = 0;
pf::Rect gPresentRect;
int gCursorShown = 1;
int gCloseState = 0;
int gDesktopSizeWindow = 0;

int gMouseX = 0, gMouseY = 0;
int gLeftButtonDown = 0, gRightButtonDown = 0;
int gLeftDoubleClick = 0;
int gMouseButtonState = 0;
int gSequenceButton = 0;
int gLastKey = 0;
int gSequenceKey = 0;
int gScrollViewKey = 0;
int gWatchKey = 0, gWatchKeyCount = 0;

int gGameMode = 0;
int gNextGameMode = 0;
int gPrevGameMode = 0;
int gModeEntered = 0;

int gFullScreen = 1;
int gAppActive = 0;
int gCursorClipEnabled = 0;
int gCursorClipped = 0;
int gMessageBoxUp = 0;
int gSystemKeyMode = 0;
int gTextInputMode = 0;
int gTextInputKey = 0;
uint32_t gFrameTimeBase = 0;
// A deadline of 0 counts as already reached, so until Reset has run CheckWait answers 1 for timers
// 1 to 11.
uint32_t gWaitDeadline[12] = {};
int gEngineError = 0;
int gInstanceMutex = 0;
int gEndDone = 0;
std::string gBaseFolder;

namespace {

// Formats in two passes: the first only measures, the second writes. The measuring pass uses up
// its argument list, hence the copy. For "%d" with 42, n is 2, the buffer takes 3 bytes for the
// terminator, and the resize drops that again. A formatting failure gives an empty string.
std::string FormatText(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<size_t>(n));
  return text;
}

// Shows a hidden cursor first so that the user can answer, and leaves it shown afterwards. The
// frame clock restarts once the box closes, otherwise the next frame would count all the time the
// box was open.
int ShowMessageBox(const std::string& text, uint32_t flags) {
  if (gCursorShown == 0) {
    pf::ShowCursor(true);
    gCursorShown = 1;
  }
  gMessageBoxUp = 1;
  int answer = pf::MessageBox(text + "\r\n", "メッセージ", flags);
  gMessageBoxUp = 0;
  gvSystem::ResetFrameTime();
  return answer;
}

}  // namespace

void gvSystem::Init() {
  gMainWindow = 0;
  gMouseX = gMouseY = 0;
  gLeftButtonDown = gRightButtonDown = 0;
  gLeftDoubleClick = 0;
  gMouseButtonState = 0;
  gSequenceButton = 0;
  gLastKey = 0;
  gSequenceKey = 0;
  gScrollViewKey = 0;
  gTextInputKey = 0;
  gFrameSeconds = 0.0f;
  gAppActive = 0;
  gDesktopSizeWindow = 0;
  gGameMode = gNextGameMode = gPrevGameMode = 0;
  gModeEntered = 0;
  gWatchKey = gWatchKeyCount = 0;
  gWindowFlags = 0;
  gCloseState = 0;
  gCursorClipEnabled = 0;
  gMessageBoxUp = 0;
  gInstanceMutex = 0;
  gFullScreen = 1;
  gCursorShown = 1;
  gFrameTimeBase = pf::TimeGetTime();
}

// Returns 1 when this copy may run and 0 when the lock is held elsewhere, after printing the
// reason to stderr. gInstanceMutex is set only on success, so End never releases a lock this copy
// did not get.
int gvSystem::CheckInstance(const char* title) {
  std::string name = std::string(title) + ":GvMutex";
  pf::RaiseAnswer answer = pf::RaiseAnswer::Unanswered;
  std::string holder;
  if (pf::AcquireInstanceLock(name, &answer, &holder) == pf::InstanceLock::Other) {
    if (answer == pf::RaiseAnswer::HeldByOther) {
      std::fprintf(stderr, "%s cannot start: its lock file %s is held by another program (%s)\n",
                   title, pf::InstanceLockPath(name).c_str(), holder.c_str());
      return 0;
    }
    // The first copy may be hidden or on another desk: tell the user why nothing opens.
    const char* what =
        answer == pf::RaiseAnswer::Raised     ? "its window was brought to the front"
        : answer == pf::RaiseAnswer::NoWindow ? "it has no window to bring to the front"
        : answer == pf::RaiseAnswer::KeptBehind
            ? "its window was asked to come to the front, but the desktop kept another window "
              "in front"
        : answer == pf::RaiseAnswer::NotAsked
            ? "it could not be asked to come to the front"
            : "it did not answer the request to come to the front";
    std::fprintf(stderr, "%s is already running: %s, and this copy ends\n", title, what);
    return 0;
  }
  gInstanceMutex = 1;
  return 1;
}

int gvSystem::Reset() {
  for (int i = 1; i <= 11; ++i) gWaitDeadline[i] = kWaitNever;
  TextInputOff();
  SetSystemKeyMode(0);
  if (gFullScreen) LockCursor();
  return 1;
}

void gvSystem::SetActive(int flag) { gAppActive = flag; }

void gvSystem::OnActivate(int) {}

void gvSystem::ResetFrameTime() {
  gFrameSeconds = 0.0f;
  gFrameTimeBase = pf::TimeGetTime();
}

void gvSystem::UpdateFrameTime() {
  uint32_t now = pf::TimeGetTime();
  // The unsigned subtraction stays right when the millisecond clock wraps: a base of 0xFFFFFFF0
  // and a now of 0x10 give 32 ms, so 0.032 seconds.
  gFrameSeconds = static_cast<float>(static_cast<double>(now - gFrameTimeBase) / 1000.0);
  gFrameTimeBase = pf::TimeGetTime();
}

int gvSystem::End() {
  if (gEndDone) return 1;
  // Set before the releases, so a call to End made while they run returns at once.
  gEndDone = 1;
  FreeCursor();
  gvText::Release();
  gvSound::Release();
  gvDraw::Release();
  if (gInstanceMutex) {
    pf::ReleaseInstanceLock();
    gInstanceMutex = 0;
  }
  // Close is posted only if none was requested yet; state 2 then records that End has run.
  if (gCloseState == 0) pf::PostMessage(gMainWindow, pf::msg::Close, 0, 0);
  gCloseState = 2;
  return 1;
}

// The constant result 0 lets a caller report and fail in one return statement, as SetWait does.
// Nothing in this file clears gEngineError again.
int gvSystem::Error(const std::string& place, const std::string& message,
                    const std::string& about) {
  std::string text = place + " : " + message;
  gvSound::Beep();
  pf::MessageBox(text, "エラー発生", pf::mb::SystemModal | pf::mb::IconWarning, about);
  gEngineError = 1;
  return 0;
}

int gvSystem::IsError() { return gEngineError; }

int gvSystem::EndOnError() {
  if (gEngineError) End();
  return gEngineError;
}

// With the clock at 10000, a wait of 500 sets the deadline to 10500. CheckWait then answers 1 from
// that moment on, at every call, until the timer is set or disarmed again.
int gvSystem::SetWait(int timer, int milliseconds) {
  if (timer < 1 || timer > 10) return Error("gvSystem::SetWait", "ウェイトNoが範囲外です");
  gWaitDeadline[timer] = pf::TimeGetTime() + static_cast<uint32_t>(milliseconds);
  return 1;
}

int gvSystem::InitWait(int timer) {
  if (timer < 1 || timer > 10) return Error("gvSystem::InitWait", "ウェイトNoが範囲外です");
  gWaitDeadline[timer] = kWaitNever;
  return 1;
}

int gvSystem::CheckWait(int timer) {
  // Timer 11 belongs to the engine's own busy wait; anything outside 1..11 has no deadline.
  if (timer < 1 || timer > 11) return 0;
  return pf::TimeGetTime() >= gWaitDeadline[timer] ? 1 : 0;
}

// Advances one key's state by one poll: 0 up, 1 just pressed, 3 held, 2 just released. Polls of
// up, down, down, up, up give 0, 1, 3, 2, 0.
void gvSystem::KeyTrigger(int virtualKey, KeyState& state) {
  bool down = (pf::GetKeyState(virtualKey) & 0x80) != 0;
  if (down) {
    state = state == 0 ? 1 : 3;
  } else {
    state = (state == 1 || state == 3) ? 2 : 0;
  }
  // Input is blocked by forcing the state to 0, so a key still held when the block ends reads as a
  // new press.
  if (gTransitionLevel != 0 || gScrollViewOn || gTextInputMode) state = 0;
}

void gvSystem::TextInputOn() { gTextInputMode = 1; }

void gvSystem::TextInputOff() {
  gTextInputMode = 0;
  gLastKey = 0;
}

void gvSystem::SetSystemKeyMode(int mode) { gSystemKeyMode = mode; }

void gvSystem::EnableIME(int) {
  // There is no input method to switch here: keys reach the game as they are.
}

void gvSystem::ClipCursorRect(int left, int top, int right, int bottom) {
  pf::Rect r{left, top, right, bottom};
  pf::ClipCursor(&r);
  gCursorClipped = 1;
}

void gvSystem::LockCursor() {
  if (gFullScreen) {
    ClipCursorRect(0, 0, gScreenWidth, gScreenHeight);
  } else {
    // A window needs its client position added, because the clip is in screen coordinates: at x
    // 100 with a width of 640 it runs from 100 to 740.
    ClipCursorRect(gWindowX, gWindowY, gWindowX + gScreenWidth, gWindowY + gScreenHeight);
  }
}

void gvSystem::FreeCursor() {
  pf::ClipCursor(nullptr);
  gCursorClipped = 0;
}

int gvSystem::IsCursorLocked() { return gCursorClipped; }

void gvSystem::Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatText(format, args);
  va_end(args);
  ShowMessageBox(text, pf::mb::SystemModal | pf::mb::IconWarning);
}

int gvSystem::Ask(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatText(format, args);
  va_end(args);
  int answer = ShowMessageBox(text, pf::mb::SystemModal | pf::mb::YesNo | pf::mb::IconQuestion);
  return answer == pf::mb::AnswerYes ? 1 : 0;
}

// The result refers to one static string that the next call overwrites, so copy it if it must
// outlast that call.
const std::string& gvSystem::GetPath(int sub) {
  static std::string path;
  path = pf::ProgramFolder();
  if (sub != 0 && !gBaseFolder.empty()) {
    // The program folder's last component, with its trailing separator.
    std::string component;
    if (path.size() >= 2) {
      // Starting at size - 2 skips the trailing separator. "/opt/game/" yields "game/", and with a
      // base folder of "/home/u" the path becomes "/home/u/game/".
      size_t prev = path.rfind('/', path.size() - 2);
      if (prev != std::string::npos) component = path.substr(prev + 1);
    }
    path = gBaseFolder + "/" + component;
  }
  return path;
}

int gvSystem::GetDesktopDepth() { return 16; }
