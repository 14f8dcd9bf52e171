/*
 * Runs the program from start-up to exit. RunProgram selects the profile, which the window set-up
 * reads, and WinMain then repeats MessageLoopStep until the quit message. A turn with no message
 * waiting normally makes an idle pass, which runs the scene of the current mode when a frame is
 * due. Window messages and scenes meet in shared globals: the window procedure records keys,
 * buttons and activation, while ChangeGameMode sets the mode and transition state that the next
 * pass acts on.
 */
#include "scenes/app.h"

#include <cstdio>
#include <span>
#include <string>

#include "engine/draw/draw.h"
#include "engine/midi/midi.h"
#include "engine/system/random.h"
#include "engine/system/system.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/midi.h"
#include "platform/system.h"
#include "platform/window.h"
#include "play/assets.h"
#include "play/profile.h"
#include "scenes/course_select.h"
#include "scenes/demo.h"
#include "scenes/ending.h"
#include "scenes/reset.h"
#include "scenes/stage.h"
#include "shapes/bosses/body.h"

namespace {

constexpr int kModeCount = 12;
// The scene of each game mode, one line per mode.
SceneFn gScenes[kModeCount] = {
    nullptr,            // 0: before loading
    SceneDemo,          // 1
    SceneStage1,        // 2
    SceneStage2,        // 3
    SceneStage3,        // 4
    nullptr,            // 5
    nullptr,            // 6
    nullptr,            // 7
    nullptr,            // 8
    nullptr,            // 9
    SceneEnding,        // 10
    SceneCourseSelect,  // 11
};
// Set on deactivation and cleared on activation, so an activation with no pause before it does not
// rebase the timer.
bool gWasInactive = false;

// Decides which modes run at all: a scene stored by SetScene under mode 0 or 5 to 9 is not called.
// It also keeps the index into gScenes within range.
bool IsSceneMode(int mode) {
  return mode == 1 || mode == 2 || mode == 3 || mode == 4 || mode == 10 || mode == 11;
}

// Window coordinates arrive as two signed 16-bit words.
int SignedWord(uint32_t word) {
  // Values above 0x8000 stand for negative positions: 0xFFF6 is 65526, less 65536 gives -10.
  return word > 0x8000 ? static_cast<int>(word) - 0x10000 : static_cast<int>(word);
}

// What follows a defeated boss. The resets restore the boss's hit points, which ends its
// defeat sequence. The rest of the stage frame runs on the reset state; the wipe starts from
// the back buffer as it stands.
void BossHandOver(std::span<const HandOver> handOver) {
  WavePoolsReset();
  BossPoolsReset();
  for (const HandOver& h : handOver) {
    // A null flag means the entry applies on every course. If several entries qualify, the last
    // one decides the mode, since each call overwrites the one before.
    if (h.courseFlag == nullptr || *h.courseFlag > 0) {
      ChangeGameMode(h.nextMode, 3, h.wipeSteps);
    }
  }
}

}  // namespace

void SetScene(int mode, SceneFn scene) {
  if (mode >= 0 && mode < kModeCount) gScenes[mode] = scene;
}

bool ModeHasScene(int mode) { return IsSceneMode(mode); }

bool StartUp(const char* commandLine) {
  if (!StartUpWindow(commandLine)) return false;
  LoadGameAssets();
  gvSystem::ResetFrameTime();
  gvSystem::OnActivate(0);
  return true;
}

bool StartUpWindow(const char* commandLine) {
  SetBossHandOverHook(BossHandOver);
  const std::string title = kGameTitle;
  gvSystem::Init();
  // A second copy ends here, before it has made a window or loaded assets.
  if (!gvSystem::CheckInstance(title.c_str())) return false;
  gCommandLine = commandLine ? commandLine : "";

  const DisplayProfile& profile = Profile();
  if (profile.setsWindowBlock) {
    gWindowFlags = profile.windowFlags;
    gFullScreen = 0;
    gDesktopSizeWindow = 0;
    gDefaultScreenWidth = profile.screenWidth;
    gDefaultScreenHeight = profile.screenHeight;
    gCursorClipEnabled = 0;
  }

  pf::WindowConfig config;
  config.title = title;
  config.clientWidth = profile.screenWidth;
  config.clientHeight = profile.screenHeight;
  config.fullScreen = gFullScreen != 0;
  config.hidden = (gWindowFlags & 4) != 0;
  // Bit 1 of the flags asks for normal z-order, bit 2 for running while inactive and bit 4 for a
  // hidden window. The wide profile's 3 therefore gives a visible window that is not topmost and
  // keeps running in the background.
  config.topmost = !config.fullScreen && (gWindowFlags & 1) == 0;
  gMainWindow = pf::CreateMainWindow(config, WindowProc);
  if (gMainWindow == 0) return false;
  gInstance = 1;

  SeedRand(static_cast<uint32_t>(pf::CalendarSeconds()));
  gvSystem::EnableIME(0);
  return true;
}

bool MessageLoopStep() {
  pf::Message m;
  // Each turn takes one message and returns, so the queue is emptied before an idle pass gets its
  // chance.
  if (pf::PeekMessage(&m, true)) {
    if (m.message == pf::msg::Quit) return false;
    pf::DispatchMessage(m);
    return true;
  }
  if (gAppActive == 0 && (gWindowFlags & 2) == 0) {
    pf::WaitMessage();
    return true;
  }
  if (!IdlePass()) {
    if (IsSceneMode(gGameMode)) {
      gvTimer::IdleWait();
    } else {
      pf::WaitMessageTimeout(16);  // nothing to run: wait for input
    }
  }
  return true;
}

bool IdlePass() {
  uint32_t now = pf::TimeGetTime();
  // The unsigned difference stays right when the 32-bit millisecond clock wraps: from 0xFFFFFFFB
  // to 5 is 10 ms, or 0.01 s.
  gFrameSeconds = static_cast<float>(static_cast<double>(now - gFrameTimeBase) / 1000.0);
  gFrameTimeBase = pf::TimeGetTime();

  // ChangeGameMode and the T key set the previous mode to 0, so a mode counts as newly entered
  // even when it follows itself.
  if (gPrevGameMode == 0 && gGameMode != 0) {
    gModeEntered = 1;
    gPrevGameMode = gGameMode;
  }

  bool ran = false;
  // No scene runs during a fade-out. A wipe has direction -1 and takes the other branch, so the
  // new scene runs beneath it.
  if (gTransitionDir == 1) {
    // A fade-out runs on every pass; the mode changes when it has ended.
    gvDraw::Present();
    if (gTransitionDir == 0) gGameMode = gNextGameMode;
  } else if (IsSceneMode(gGameMode) && gvTimer::CheckFrame()) {
    if (SceneFn scene = gScenes[gGameMode]) scene();
    ran = true;
  }

  if (gGameMode != gPrevGameMode) {
    gModeEntered = 1;
    // A clip wipe left open by the previous mode gives the new one its full clip back.
    if (gClipWipeState > 0) {
      gClipLeft = gClipFullLeft;
      gClipTop = gClipFullTop;
      gClipRight = gClipFullRight;
      gClipBottom = gClipFullBottom;
      gClipWipeState = 0;
    }
  } else if (ran) {
    // Cleared only after a scene frame, so passes with no frame due leave the flag up until the
    // new scene has seen it.
    gModeEntered = 0;
  }
  gPrevGameMode = gGameMode;

  // A double click is held until a scene frame has had the chance to read it.
  if (ran) gLeftDoubleClick = 0;

  if (!gFullScreen && !gMessageBoxUp) {
    bool inside = pf::CursorOverClient(gWindowX, gWindowY, 800, 480);
    // The pointer is switched only when it crosses the window's edge, with gCursorShown
    // remembering the last state.
    if (inside && gCursorShown) {
      pf::ShowCursor(false);
      gCursorShown = 0;
    } else if (!inside && !gCursorShown) {
      pf::ShowCursor(true);
      gCursorShown = 1;
    }
  }
  return ran;
}

void ChangeGameMode(int mode, int style, int steps) {
  gTransitionStyle = style;
  gTransitionSteps = steps;
  // With style 0 the old mode stays in force during the fade; IdlePass moves gNextGameMode into
  // gGameMode once the fade has ended. The other styles switch at once.
  if (gTransitionStyle == 0) {
    gNextGameMode = mode;
    gvDraw::FadeOut();
    return;
  }
  // The capture has to come before the new scene draws, as the wipe works over the old picture.
  if (style != 13) gvDraw::CaptureScreen(1, 0, 0, gScreenWidth, gScreenHeight);
  gGameMode = mode;
  gPrevGameMode = 0;
  gTransitionLevel = gTransitionSteps;
  gTransitionDir = -1;
}

int WinMain(const char* commandLine) {
  if (!StartUp(commandLine)) return 0;
  while (MessageLoopStep()) {
  }
  return 0;
}

int RunProgram(const DisplayProfile& profile, int argc, char** argv) {
  pf::InstallCloseSignals();
  pf::IgnoreBrokenPipes();
  SelectProfile(profile);
  // Without a display the game would run unseen and look hung: say so and end.
  std::string reason;
  if (!pf::DisplayReachable(&reason)) {
    std::fprintf(stderr, "%s: a display is needed to play: %s\n", profile.programName,
                 reason.c_str());
    return 1;
  }
  // Arguments are joined with single spaces and without the program name, so the bounds of an
  // argument that itself contains a space are lost.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  const int code = WinMain(commandLine.c_str());
  // A window that could not be made or show nothing (said on stderr) is no game played.
  return pf::MainWindowFailed() ? 1 : code;
}

intptr_t WindowProc(pf::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  using namespace pf::msg;
  // Cases that break go on to the default window procedure at the end; cases that return keep the
  // message from it.
  switch (message) {
    case Move: {
      // The low word is x and the high word y: 0x0014FFF6 gives x -10, y 20.
      gWindowX = SignedWord(static_cast<uint32_t>(lParam) & 0xFFFF);
      gWindowY = SignedWord((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
      gPresentRect =
          pf::Rect{gWindowX, gWindowY, gWindowX + gScreenWidth, gWindowY + gScreenHeight};
      if (gCursorClipEnabled) gvSystem::LockCursor();
      break;
    }
    case Close:
      if (gCloseState == 0) gCloseState = 1;
      // From state 2 on, End is skipped and the window is destroyed directly. Destroy then posts
      // the quit message that ends the message loop.
      if (gCloseState < 2) gvSystem::End();
      pf::DestroyMainWindow();
      return 0;
    case Destroy: pf::PostQuitMessage(0); return 0;
    case ActivateApp:
      if (wParam == 0) {
        gvSystem::SetActive(0);
        gWasInactive = true;
        // Idle passes may stop while the program is inactive, so the pointer is brought back here
        // rather than left to them.
        if (!gCursorShown) {
          pf::ShowCursor(true);
          gCursorShown = 1;
        }
        if (gCursorClipEnabled) gvSystem::FreeCursor();
      } else {
        gvSystem::SetActive(1);
        gvSystem::ResetFrameTime();
        // Frames were paused while inactive: start the next step here rather than letting
        // it span the whole pause.
        if (gWasInactive && (gWindowFlags & 2) == 0) gvTimer::Rebase();
        gWasInactive = false;
        if (gCursorClipEnabled) gvSystem::LockCursor();
        gvSystem::OnActivate(1);
      }
      return 0;
    case SetCursor:
      if (gFullScreen && !gMessageBoxUp) {
        pf::SetCursorHidden();
        return 1;
      }
      break;
    case KeyDown:
      // During text input the key goes to the text field alone, so Escape, S and T do not act on
      // the game.
      if (gTextInputMode) {
        gTextInputKey = static_cast<int>(wParam);
      } else {
        GameKeyPress(static_cast<int>(wParam));
      }
      break;
    case KeyUp: {
      int key = static_cast<int>(wParam);
      // Only the release of the recorded key clears it: press A, press B, release A, and B stays
      // recorded.
      if (gLastKey == key) gLastKey = 0;
      if (gScrollViewKey == key) gScrollViewKey = 0;
      if (gTextInputKey == key) gTextInputKey = 0;
      if (key == gWatchKey) ++gWatchKeyCount;
      break;
    }
    case SysKeyDown:
      if (gSystemKeyMode == 0) return 0;
      // Mode 2 swallows the Alt key alone; other system keys are handled like ordinary key
      // presses.
      if (gSystemKeyMode == 2 && wParam == static_cast<uintptr_t>(pf::vk::Menu)) return 0;
      return WindowProc(window, KeyDown, wParam, lParam);
    case SysCommand:
      // The system uses the low four bits of the command itself, so they are masked off before the
      // comparison. Returning 0 keeps the screen saver from starting.
      if ((wParam & 0xFFF0) == pf::kSysCommandScreenSave) return 0;
      break;
    case MouseMove:
      gMouseX = static_cast<int>(static_cast<uint32_t>(lParam) & 0xFFFF);
      gMouseY = static_cast<int>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
      break;
    case LButtonDown:
      if (!gTextInputMode) {
        gLeftButtonDown = 1;
        gMouseButtonState = 1;
        gSequenceButton = 1;
      }
      break;
    case LButtonUp:
      gLeftButtonDown = 0;
      // The state names the button pressed last, so letting go of the left one while the right is
      // the newer leaves it at 2.
      if (gMouseButtonState == 1) gMouseButtonState = 0;
      break;
    case LButtonDblClk:
      if (!gTextInputMode) gLeftDoubleClick = 1;
      return 0;
    case RButtonDown:
      if (!gTextInputMode) {
        gRightButtonDown = 1;
        gMouseButtonState = 2;
        gSequenceButton = 2;
      }
      break;
    case RButtonUp:
      gRightButtonDown = 0;
      if (gMouseButtonState == 2) gMouseButtonState = 0;
      break;
    case RButtonDblClk:
      if (gCursorClipEnabled) {
        if (gvSystem::IsCursorLocked()) {
          gvSystem::FreeCursor();
        } else {
          gvSystem::LockCursor();
        }
      }
      return 0;
    case MciNotify:
      // The music reached its end: restart it if the device says it has stopped (notices
      // of plays cut short by a stop or a new piece are ignored).
      if (wParam == pf::kMciNotifySuccessful && gMidiOpen) {
        std::string mode;
        pf::MciSendString("status midi mode", &mode, 0);
        // Matches "stopped" by its first two letters; "playing" does not pass.
        if (mode.compare(0, 2, "st") == 0) gvMidi::OnNotify();
      }
      break;
    default: break;
  }
  return pf::DefWindowProc(window, message, wParam, lParam);
}

void GameKeyPress(int key) {
  // The scroll view diverts only the recording of the key; the switch below still acts on it.
  if (gScrollViewOn) {
    gScrollViewKey = key;
  } else {
    gLastKey = key;
    gSequenceKey = key;
  }
  switch (key) {
    case pf::vk::Escape:
      gvSystem::SetWait(1, 1000);
      gvSystem::End();
      break;
    case 'S':
      // Pausing is refused while the continue prompt stands.
      if (!gContinuePrompt) gPaused = !gPaused;
      break;
    case 'T':
      // Jumps to the demo without a transition, and restarts it if it is already the current mode.
      gGameMode = 1;
      gPrevGameMode = 0;
      break;
    default: break;
  }
}
