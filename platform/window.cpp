#include "platform/window.h"

#include <SDL.h>
#include <errno.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/instance_lock.h"
#include "platform/pointer.h"
#include "platform/present.h"
#include "platform/raise.h"
#include "platform/system.h"
#include "platform/video_start.h"
#include "platform/wayland.h"
#include "platform/window_gone.h"
#include "platform/x11.h"

namespace pf {
namespace {

constexpr WindowHandle kMainHandle = 1;
// How long the window manager may take to show the window at the start: a slow one on a busy
// machine takes well under a second.
constexpr int kShowMillis = 10000;

struct WindowState {
  bool headless = false;
  bool headlessForced = false;
  SDL_Window* window = nullptr;
  WindowProcFn proc = nullptr;
  WindowHandle handle = 0;
  int cursorCount = 0;           // ShowCursor display count
  int cursorX = 0, cursorY = 0;  // headless cursor position
  bool failed = false;           // the window could not be made or show nothing
  // Made to cover the screen with no window manager to ask: one that starts later and adopts
  // the window is asked to keep it so (it would frame it, and move it partly off the screen).
  bool fullScreenWhenManaged = false;
  // Such a window adopted while another window had the keys: a manager asked for full screen
  // would activate the game's window, taking the keys from the window the player types into.
  // Asked once the game's window gets the focus (see AskFullScreenHeldBack).
  bool fullScreenWhenActive = false;
  // Full screen asked of the desktop (a Wayland compositor, or an X window manager that carries
  // it out): asked for again whenever the window gets the focus back, where the desktop ended it
  // as the focus left (see ReturnToFullScreen).
  bool fullScreenAskedAgain = false;
};

WindowState gWin;
std::mutex gQueueLock;
std::deque<Message> gQueue;
bool gKeyDown[256] = {};
bool gLeftDown = false, gRightDown = false;

bool HeadlessFromEnvironment() {
  const char* h = std::getenv("SHOOTER_HEADLESS");
  return h && *h && *h != '0';
}

void Enqueue(const Message& m) {
  std::lock_guard<std::mutex> lock(gQueueLock);
  gQueue.push_back(m);
}

intptr_t MakeLParam(int low, int high) {
  return static_cast<intptr_t>((static_cast<uint32_t>(low) & 0xFFFF) |
                               ((static_cast<uint32_t>(high) & 0xFFFF) << 16));
}

int VirtualKeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::F1 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vk::Numpad0 + 1 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return vk::Numpad0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT: return vk::Menu;
    case SDLK_PAUSE: return vk::Pause;
    case SDLK_PAGEUP: return vk::PageUp;
    case SDLK_PAGEDOWN: return vk::PageDown;
    case SDLK_END: return vk::End;
    case SDLK_HOME: return vk::Home;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_INSERT: return vk::Insert;
    case SDLK_DELETE: return vk::Delete;
    default: return 0;
  }
}

// Some desktops end a window's full screen when the focus leaves it (sway does, natively and
// through its XWayland): the window that took the focus is then shown, beside the game's. Given
// the focus back, the game is asked for full screen again. On X11 the state the window manager
// wrote says whether it ended it; on Wayland, SDL's flags.
void ReturnToFullScreen() {
  if (!gWin.fullScreenAskedAgain || !gWin.window || XAskFullScreenAgain(gWin.window) ||
      (SDL_GetWindowFlags(gWin.window) & SDL_WINDOW_FULLSCREEN))
    return;
  CompositorWait waiting;
  SDL_SetWindowFullscreen(gWin.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A window manager able to make the window full screen adopted it while another window had
// the keys (see fullScreenWhenActive): the game's window now has them, and is asked for full
// screen. Where that manager has gone meanwhile, the next one to adopt the window is asked.
void AskFullScreenHeldBack() {
  if (!gWin.fullScreenWhenActive || !gWin.window) return;
  gWin.fullScreenWhenActive = false;
  if (!XManagerTakesFullScreen(gWin.window)) {
    gWin.fullScreenWhenManaged = true;
    return;
  }
  XRequestsFor requests(gWin.window);
  SDL_SetWindowFullscreen(gWin.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void TranslateSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: Enqueue({gWin.handle, msg::Close, 0, 0}); break;
    case SDL_WINDOWEVENT:
      // Only the game's window speaks for the game: a box's window coming, taking the keyboard
      // and going (its last events may still wait when the box has closed) is not the game's
      // window being activated, uncovered or closed.
      if (e.window.windowID != SDL_GetWindowID(gWin.window)) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Enqueue({gWin.handle, msg::Close, 0, 0}); break;
        case SDL_WINDOWEVENT_MOVED:
          Enqueue({gWin.handle, msg::Move, 0, MakeLParam(e.window.data1, e.window.data2)});
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // SDL's events come in batches: the focus may have gone again before this one is
          // read (the window's flags are SDL's state after the whole batch). Full screen is
          // asked only while the window has the keys: a desktop asked for it gives the window
          // the keys back from the one the player chose.
          if (SDL_GetWindowFlags(gWin.window) & SDL_WINDOW_INPUT_FOCUS) {
            ReturnToFullScreen();
            AskFullScreenHeldBack();
          }
          PointerFocusChanged(true);
          Enqueue({gWin.handle, msg::ActivateApp, 1, 0});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          PointerFocusChanged(false);
          Enqueue({gWin.handle, msg::ActivateApp, 0, 0});
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The picture is placed and shown anew, also while the game presents nothing.
          PresentWindowResized();
          break;
        case SDL_WINDOWEVENT_EXPOSED: PresentWindowExposed(); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      int key = VirtualKeyFromSdl(e.key.keysym.sym);
      if (key == 0) break;
      bool down = e.type == SDL_KEYDOWN;
      // Alt, F10 and anything pressed with Alt held arrive as system keys.
      bool system = key == vk::Menu || key == vk::F10 || (e.key.keysym.mod & KMOD_ALT);
      uint32_t m = down ? (system ? msg::SysKeyDown : msg::KeyDown)
                        : (system ? msg::SysKeyUp : msg::KeyUp);
      intptr_t lp = 1;
      if (down && e.key.repeat) lp |= intptr_t{1} << 30;  // previous state: down
      if (!down) lp |= (intptr_t{1} << 30) | (intptr_t{1} << 31);
      Enqueue({gWin.handle, m, static_cast<uintptr_t>(key), lp});
      break;
    }
    case SDL_MOUSEMOTION: {
      HoldPointerAt(e.motion.x, e.motion.y);
      int x, y;
      MapToPicture(e.motion.x, e.motion.y, &x, &y);
      Enqueue({gWin.handle, msg::SetCursor, gWin.handle, 1});
      Enqueue({gWin.handle, msg::MouseMove, 0, MakeLParam(x, y)});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A click on the window gives it the keyboard: without a window manager nobody else
      // does, and once the window that had it is gone the keyboard stays with the root.
      if (e.type == SDL_MOUSEBUTTONDOWN && SDL_GetKeyboardFocus() != gWin.window)
        FocusWindow(gWin.window);
      int x, y;
      MapToPicture(e.button.x, e.button.y, &x, &y);
      bool left = e.button.button == SDL_BUTTON_LEFT;
      bool right = e.button.button == SDL_BUTTON_RIGHT;
      if (!left && !right) break;
      uint32_t m;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        // Every second press within the double-click time is a double-click, as on a
        // window class that asks for them.
        bool dbl = e.button.clicks >= 2 && e.button.clicks % 2 == 0;
        m = left ? (dbl ? msg::LButtonDblClk : msg::LButtonDown)
                 : (dbl ? msg::RButtonDblClk : msg::RButtonDown);
      } else {
        m = left ? msg::LButtonUp : msg::RButtonUp;
      }
      Enqueue({gWin.handle, m, 0, MakeLParam(x, y)});
      break;
    }
    default: break;
  }
}

// When SDL last looked for new input (-1: not yet, or a wait ended since). A pass through SDL's
// event pump is a round of system calls (the display connection, the input devices); the
// message loop asks for one at every step, several times between two frames and often
// microseconds apart. A pump asked for within kPumpReuseMicros of the last one is skipped: input
// then reaches the queue at most that much later, as if it had come that much later. The first
// look after a wait that ended by its time always pumps: the loop waits only when it has
// nothing to do until a frame falls due (or until input comes), so that look is the one right
// before the frame, and input that reached SDL up to then is taken before it. The key model is
// unchanged: a press is seen when it is down at a frame.
constexpr int64_t kPumpReuseMicros = 2000;
int64_t gLastPumpMicros = -1;
uint64_t gPumpCounterSleeps = 0;  // CounterSleepsEnded() at the last pump

bool PumpedRecently(int64_t now) {
  return now >= 0 && gLastPumpMicros >= 0 && now >= gLastPumpMicros &&
         now - gLastPumpMicros < kPumpReuseMicros && CounterSleepsEnded() == gPumpCounterSleeps;
}

// While the display lives, a window destroyed by another program ends the game as a close does
// (its code 0, the lock let go of), with a line that says why (see window_gone.h).
void CloseIfWindowDestroyed() {
  if (gWin.window && TellWindowDestroyed(gWin.window) && gWin.handle)
    Enqueue({gWin.handle, msg::Close, 0, 0});
}

void PumpSdl() {
  WriteHeldXErrors();
  CloseIfWindowDestroyed();
  if (gWin.fullScreenWhenManaged && gWin.window && XManagedAnew(gWin.window) &&
      XManagerTakesFullScreen(gWin.window)) {
    // SDL's request also lifts the window's fixed size, without which a manager keeps it framed.
    gWin.fullScreenWhenManaged = false;
    gWin.fullScreenWhenActive = true;
    if (!XKeysElsewhere(gWin.window)) AskFullScreenHeldBack();
  }
  AnswerFrontRequests(gWin.window);
  if (TakeCloseRequest() && gWin.handle) Enqueue({gWin.handle, msg::Close, 0, 0});
  const int64_t now = ClockMicros();
  if (PumpedRecently(now)) return;
  gLastPumpMicros = now;
  gPumpCounterSleeps = CounterSleepsEnded();
  SDL_Event e;
  if (!gWin.window) {
    // Without a window, only a quit event of SDL's can be waiting: it still asks to close.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
      while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) Enqueue({gWin.handle, msg::Close, 0, 0});
    }
    return;
  }
  while (SDL_PollEvent(&e)) TranslateSdlEvent(e);
  WriteHeldXErrors();  // SDL has handled its events: what fails from now on is the game's
  ConfinePointer();    // the present may have placed the picture anew
}

void NoteTaken(const Message& m) {
  switch (m.message) {
    case msg::KeyDown:
    case msg::SysKeyDown:
      if (m.wParam < 256) gKeyDown[m.wParam] = true;
      break;
    case msg::KeyUp:
    case msg::SysKeyUp:
      if (m.wParam < 256) gKeyDown[m.wParam] = false;
      break;
    case msg::LButtonDown:
    case msg::LButtonDblClk: gLeftDown = true; break;
    case msg::LButtonUp: gLeftDown = false; break;
    case msg::RButtonDown:
    case msg::RButtonDblClk: gRightDown = true; break;
    case msg::RButtonUp: gRightDown = false; break;
    default: break;
  }
}

// The line for a window that another program destroyed before the game showed it.
constexpr char kDestroyedBeforeShown[] = "another program destroyed the window before it was shown";

// How the game's window is had on this desktop: decided once, before the window is made, and
// handed to each step of its start.
struct WindowPlan {
  uint32_t flags = SDL_WINDOW_ALLOW_HIGHDPI;
  int left = SDL_WINDOWPOS_CENTERED, top = SDL_WINDOWPOS_CENTERED;
  int width = 0, height = 0;
  // Kept from the window manager (override-redirect): one that cannot make the window full
  // screen would frame it, and move it off the screen's corner.
  bool keptFromWindowManager = false;
  // Full screen asked of SDL once the window is known to be whole (see MakeWholeWindow).
  bool fullScreenOnceMade = false;
  // Full screen asked of the desktop once the window is mapped.
  bool askedForFullScreen = false;
  // What the window's state keeps for later once the window is shown (see WindowState).
  bool fullScreenWhenManaged = false;
  bool fullScreenAskedAgain = false;
  PresentPlan present;
};

// A full-screen window for this desktop. A window manager makes the window cover the screen
// when asked; with none (a kiosk, a bare X session) the X server keeps the size the window was
// made with, while SDL reports the screen's. So the window is made borderless over the whole
// screen from the start: it covers the screen either way, and its reported size is its real one.
// Who is asked for full screen, and when, depends on the desktop.
void PlanFullScreen(WindowPlan* plan) {
  SDL_Rect screen;
  const bool bounds = SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0;
  if (bounds) {
    plan->flags |= SDL_WINDOW_BORDERLESS;
    plan->left = screen.x;
    plan->top = screen.y;
    plan->width = screen.w;
    plan->height = screen.h;
  }
  switch (bounds ? XWindowManagerNow() : XWindowManager::NotX11) {
    case XWindowManager::Absent:
      // Nobody to ask: SDL would ask all the same and wait a tenth of a second for an
      // answer, when the window is shown and again when it goes. A window manager that
      // starts later is asked once it manages the window.
      plan->fullScreenWhenManaged = true;
      break;
    case XWindowManager::WithoutFullScreen:
      // One that cannot be asked would frame the window and move it off the screen's
      // corner: the window is kept from it, and stays as it was made.
      plan->keptFromWindowManager = true;
      break;
    case XWindowManager::FullScreen:
      // Asked of SDL once the window is known to be there (see MakeWholeWindow).
      plan->fullScreenOnceMade = true;
      plan->askedForFullScreen = true;
      // Resizable, as below: sway's XWayland floats a window of a fixed size too.
      plan->flags |= SDL_WINDOW_RESIZABLE;
      plan->fullScreenAskedAgain = true;
      break;
    default:
      plan->flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      plan->askedForFullScreen = true;
      // A Wayland window of a fixed size is one a tiling compositor floats (sway does): the
      // window that takes the focus from it would be shown beneath it. Resizable, it is laid
      // out beside that window once its full screen ends; the picture stays whole in it.
      if (const char* driver = SDL_GetCurrentVideoDriver();
          driver && std::strcmp(driver, "wayland") == 0) {
        plan->flags |= SDL_WINDOW_RESIZABLE;
        plan->fullScreenAskedAgain = true;
      }
      break;
  }
}

// The window's plan: its flags, size and place for this desktop, and its present. The start's
// questions to the X server are all asked by then, and their connection closed.
WindowPlan PlanWindow(const WindowConfig& config) {
  WindowPlan plan;
  plan.width = config.clientWidth;
  plan.height = config.clientHeight;
  if (config.fullScreen) PlanFullScreen(&plan);
  if (config.topmost && !config.fullScreen) plan.flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  // The window is made hidden, its present started, and only then shown: it appears once,
  // where it stays.
  plan.flags |= SDL_WINDOW_HIDDEN;
  plan.present = PlanPresent();
  // The start's questions are all asked: the game runs without their connection.
  EndXStartQuestions();
  return plan;
}

// SDL reads its override-redirect hint whenever it makes the X window: as the window is made,
// and again should a renderer need the window made anew. For a window kept from the window
// manager it is set from the window's making until its present has started.
class OverrideRedirectWhileMade {
 public:
  explicit OverrideRedirectWhileMade(bool kept) : kept_(kept) {
    if (kept_) SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "1");
  }
  ~OverrideRedirectWhileMade() { Reset(); }
  OverrideRedirectWhileMade(const OverrideRedirectWhileMade&) = delete;
  OverrideRedirectWhileMade& operator=(const OverrideRedirectWhileMade&) = delete;
  void Reset() {
    if (kept_) SDL_ResetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT);
    kept_ = false;
  }

 private:
  bool kept_;
};

// Makes the window as planned, hidden, and looks that it is whole. Where the present will try
// OpenGL it is made for OpenGL from the start (SDL would make it again for its renderer); where
// it cannot be, the renderer finds another way or none. False, with *failure, where no window
// could be made or another program destroyed it at once.
bool MakeWholeWindow(const WindowPlan& plan, const std::string& title, std::string* failure) {
  const uint32_t flags = plan.flags;
  gWin.window = SDL_CreateWindow(title.c_str(), plan.left, plan.top, plan.width, plan.height,
                                 plan.present.openGlWindow ? flags | SDL_WINDOW_OPENGL : flags);
  if (!gWin.window && plan.present.openGlWindow)
    gWin.window =
        SDL_CreateWindow(title.c_str(), plan.left, plan.top, plan.width, plan.height, flags);
  if (!gWin.window) {
    // On Wayland SDL makes every window for OpenGL: without it, no window. Nor without the
    // compositor, which the line then names.
    *failure = std::string("nothing can show the game here: no window can be made (") +
               SDL_GetError() + ")";
    return false;
  }
  WatchWaylandDisplay(gWin.window);
  // Another client may destroy the window the moment the X server has made it, before SDL
  // reads its attributes: what SDL then keeps of it is garbage (its visual, its size, whether
  // it is shown), and SDL's full screen or its window image would act on that and crash. Where
  // the window is there now, SDL read it whole. So a window manager's full screen is asked of
  // SDL only after this look: the same call SDL would make at the end of the window's making.
  if (XWindowGoneNow(gWin.window)) {
    *failure = kDestroyedBeforeShown;
    return false;
  }
  return true;
}

// Starts the present of the whole window, as planned (see StartPresent). False, with *failure,
// where nothing can draw into the window: never a window that shows nothing, in which the game
// would run unseen.
bool StartWindowPresent(const WindowPlan& plan, const WindowConfig& config, std::string* failure) {
  if (plan.fullScreenOnceMade) SDL_SetWindowFullscreen(gWin.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  std::string reason;
  if (StartPresent(plan.present, gWin.window, config.fullScreen, config.clientWidth,
                   config.clientHeight, &reason))
    return true;
  *failure = "nothing can show the game here: " + reason;
  return false;
}

// How the window's start ended.
enum class StartEnd {
  Shown,    // the window is on the screen (or made hidden, as asked)
  Stopped,  // SIGTERM or SIGINT came before the window was on the screen
  Failed,   // the window cannot show the game
};

// Shows the window whose present has started. On X11 it is mapped first, and SDL's show then
// finds it mapped: SDL's own map waits for the window manager with no limit (see XMapWithin).
// A window on the screen before another program destroyed it counts as shown: the game's first
// pass ends it, as during play (SDL's show would wait for ever for the map of a gone window).
StartEnd ShowMadeWindow(std::string* failure) {
  const XMapWait mapped = XMapWithin(gWin.window, kShowMillis, [] {
    // A second copy that asks meanwhile hears that this one has no window on the screen.
    AnswerFrontRequests(gWin.window);
    return CloseRequestPending();
  });
  switch (mapped) {
    case XMapWait::Mapped:
    case XMapWait::NotX11: break;
    case XMapWait::Stopped: return StartEnd::Stopped;
    case XMapWait::NotShown:
      *failure = "the window manager never showed the window (still not on the screen " +
                 std::to_string(kShowMillis / 1000) + " s after the game asked for it)";
      return StartEnd::Failed;
    case XMapWait::Gone:
      if (ShownBeforeItWasDestroyed(gWin.window)) return StartEnd::Shown;
      *failure = kDestroyedBeforeShown;
      return StartEnd::Failed;
  }
  XShowMapped(gWin.window);
  PresentWindowExposed();  // black until the first picture
  return StartEnd::Shown;
}

// The window's start on a display: planned, made hidden, its present started, then shown. From
// the window's making until it is shown SDL may wait for a Wayland compositor with no end (a
// window made again for a renderer, shown, full screen): its end is watched meanwhile. Where
// the start fails or is stopped, gWin.window holds what is left to let go of.
StartEnd StartWindow(const WindowConfig& config, std::string* failure) {
  const WindowPlan plan = PlanWindow(config);
  OverrideRedirectWhileMade keptFromManager(plan.keptFromWindowManager);
  CompositorWait waiting;
  if (!MakeWholeWindow(plan, config.title, failure) || !StartWindowPresent(plan, config, failure))
    return StartEnd::Failed;
  keptFromManager.Reset();
  SetWindowNames(gWin.window, config.title);
  NoteGameWindow(gWin.window);
  // The window the present kept (a renderer may have made it anew) is the one mapped.
  if (plan.askedForFullScreen) AskFullScreenWhenMapped(gWin.window);
  const StartEnd end = config.hidden ? StartEnd::Shown : ShowMadeWindow(failure);
  if (end == StartEnd::Shown) {
    gWin.fullScreenWhenManaged = plan.fullScreenWhenManaged;
    gWin.fullScreenAskedAgain = plan.fullScreenAskedAgain;
  }
  return end;
}

// Lets go of what a start that did not show the window made: its present and the window.
void LetGoOfWindow() {
  StopPresent();
  DestroyGameWindow(gWin.window);
  gWin.window = nullptr;
}

// Every failure of the start leaves by this path. Where the Wayland compositor's end explains
// it, the display's line ends the program; otherwise the start's own line is said. What was made
// is let go of, and the program's end says in its code that no game was played.
WindowHandle FailStart(const std::string& line) {
  EndIfCompositorGone();
  std::fprintf(stderr, "window: %s\n", line.c_str());
  LetGoOfWindow();
  gWin.failed = true;
  return 0;
}

// A start that SIGTERM or SIGINT stopped: the program ends as after a close, with its lock let
// go of and no game played.
WindowHandle StopStart() {
  LetGoOfWindow();
  ReleaseInstanceLock();
  return 0;
}

}  // namespace

void SetHeadless(bool headless) {
  gWin.headlessForced = true;
  gWin.headless = headless;
}

bool IsHeadless() { return gWin.headlessForced ? gWin.headless : HeadlessFromEnvironment(); }

WindowHandle CreateMainWindow(const WindowConfig& config, WindowProcFn proc) {
  gWin.proc = proc;
  gWin.failed = false;
  gWin.fullScreenWhenActive = false;
  gWin.fullScreenAskedAgain = false;
  gWin.cursorCount = 0;
  int x = 0, y = 0;
  if (!IsHeadless()) {
    if (!InitVideo()) return FailStart(SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    std::string failure;
    switch (StartWindow(config, &failure)) {
      case StartEnd::Shown: break;
      case StartEnd::Stopped: return StopStart();
      case StartEnd::Failed: return FailStart(failure);
    }
    SDL_GetWindowPosition(gWin.window, &x, &y);
    gWin.cursorCount = 0;
  }
  std::string unused;
  if (!gWin.window)
    StartPresent(PresentPlan{}, nullptr, config.fullScreen, config.clientWidth, config.clientHeight,
                 &unused);
  ResetPointer(gWin.window);
  gWin.handle = kMainHandle;
  // The window system tells a new window where it is and that it is active.
  Enqueue({gWin.handle, msg::Move, 0, MakeLParam(x, y)});
  if (!config.hidden) Enqueue({gWin.handle, msg::ActivateApp, 1, 0});
  return gWin.handle;
}

void DestroyMainWindow() {
  if (!gWin.handle) return;
  WindowHandle h = gWin.handle;
  if (gWin.proc) gWin.proc(h, msg::Destroy, 0, 0);
  StopPresent();
  DestroyGameWindow(gWin.window);
  gWin.window = nullptr;
  ForgetWindowDestroyedTold();
  gWin.fullScreenWhenManaged = false;
  gWin.fullScreenWhenActive = false;
  gWin.fullScreenAskedAgain = false;
  gWin.handle = 0;
}

WindowHandle MainWindow() { return gWin.handle; }

void AskFullScreenAgainOnFocus() { gWin.fullScreenAskedAgain = gWin.window != nullptr; }

bool MainWindowFailed() { return gWin.failed; }

void MinimizeMainWindow() {
  // A window that another program destroyed has nothing left to minimise.
  if (!gWin.window || XWindowDestroyed(gWin.window)) return;
  XRequestsFor requests(gWin.window);
  SDL_MinimizeWindow(gWin.window);
}

bool RaiseMainWindow() {
  if (!gWin.window) return false;
  if (SDL_GetWindowFlags(gWin.window) & SDL_WINDOW_MINIMIZED) {
    // On X11 SDL's restore waits for the window manager to map the window again, with no
    // limit: it is asked back without waiting there, and takes the focus once it is shown.
    std::string display;
    unsigned long id = 0;
    if (X11WindowOf(gWin.window, &display, &id)) {
      XAskToShow(gWin.window);
    } else {
      SDL_RestoreWindow(gWin.window);
    }
  }
  const bool focused = FocusWindow(gWin.window);
  KeepFocus(gWin.window);
  return focused;
}

void NameParentOf(SDL_Window* box) {
  if (!gWin.window || XWindowDestroyed(gWin.window)) return;
  SDL_SetWindowModalFor(box, gWin.window);
}

bool LeaveFullScreenForBox() {
  if (!gWin.window || !gWin.fullScreenAskedAgain || SDL_GetKeyboardFocus() != gWin.window ||
      !(SDL_GetWindowFlags(gWin.window) & SDL_WINDOW_FULLSCREEN))
    return false;
  CompositorWait waiting;
  SDL_SetWindowFullscreen(gWin.window, 0);
  return true;
}

bool MainWindowDestroyed(bool askServer) {
  if (!gWin.window) return false;
  // A request about a game window that another client destroyed fails, and its error marks the
  // window destroyed (see NoteGameWindow): one round trip.
  if (askServer && !XWindowDestroyed(gWin.window)) XWindowViewable(gWin.window);
  return XWindowDestroyed(gWin.window);
}

void AnswerMainWindowFrontRequests() { AnswerFrontRequests(gWin.window); }

void GetDesktopSize(int* width, int* height) {
  *width = 800;
  *height = 600;
  SDL_DisplayMode mode;
  if (gWin.window && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  }
}

bool PeekMessage(Message* out, bool remove) {
  PumpSdl();
  std::lock_guard<std::mutex> lock(gQueueLock);
  if (gQueue.empty()) return false;
  *out = gQueue.front();
  if (remove) {
    gQueue.pop_front();
    NoteTaken(*out);
  }
  return true;
}

intptr_t DispatchMessage(const Message& m) {
  if (m.message == msg::Quit) return 0;
  if (gWin.proc && m.window != 0) return gWin.proc(m.window, m.message, m.wParam, m.lParam);
  return DefWindowProc(m.window, m.message, m.wParam, m.lParam);
}

intptr_t DefWindowProc(WindowHandle, uint32_t message, uintptr_t, intptr_t) {
  if (message == msg::SetCursor) {
    if (gWin.window) SDL_ShowCursor(gWin.cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return 0;
  }
  return 0;
}

void PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  Enqueue({window, message, wParam, lParam});
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);  // wakes a waiting message loop
  }
}

void PostQuitMessage(int code) { Enqueue({0, msg::Quit, static_cast<uintptr_t>(code), 0}); }

bool WaitMessageTimeout(uint32_t ms) {
  if (IsManualClock()) {
    PumpSdl();
    {
      std::lock_guard<std::mutex> lock(gQueueLock);
      if (!gQueue.empty()) return true;
    }
    Sleep(ms);
    gLastPumpMicros = -1;  // the wait ended by its time: the next look pumps
    return false;
  }
  uint32_t start = TimeGetTime();
  for (;;) {
    PumpSdl();
    {
      std::lock_guard<std::mutex> lock(gQueueLock);
      if (!gQueue.empty()) return true;
    }
    uint32_t spent = TimeGetTime() - start;
    if (spent >= ms) {
      gLastPumpMicros = -1;  // the wait ended by its time: the next look pumps
      return false;
    }
    // One wait for the rest of the time: a message posted from another thread wakes it (see
    // PostMessage). Only the requests our signal handlers leave (raise, close) are not
    // events; they are looked at least every 20 ms. Every wake-up costs a pass through SDL's
    // event pump, so a frame's wait is not cut into more slices than that needs.
    uint32_t slice = std::min<uint32_t>(ms - spent, 20);
    if (gWin.window) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(slice))) {
        TranslateSdlEvent(e);
      } else {
        // The wait pumped before it began and no input came while it lasted: as good as a
        // pump that has just been made.
        gLastPumpMicros = ClockMicros();
      }
    } else {
      Sleep(1);
    }
  }
}

void WaitMessage() {
  if (IsManualClock()) return;
  while (!WaitMessageTimeout(100)) {
  }
}

void ResetMessageQueue() {
  std::lock_guard<std::mutex> lock(gQueueLock);
  gQueue.clear();
  gLastPumpMicros = -1;
  std::fill(std::begin(gKeyDown), std::end(gKeyDown), false);
  gLeftDown = gRightDown = false;
}

int16_t GetKeyState(int virtualKey) {
  bool down = false;
  if (virtualKey == vk::LButton) down = gLeftDown;
  else if (virtualKey == vk::RButton) down = gRightDown;
  else if (virtualKey >= 0 && virtualKey < 256) down = gKeyDown[virtualKey];
  return down ? static_cast<int16_t>(0xFF80) : 0;
}

int ShowCursor(bool show) {
  gWin.cursorCount += show ? 1 : -1;
  if (gWin.window) SDL_ShowCursor(gWin.cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return gWin.cursorCount;
}

void SetCursorHidden() {
  if (gWin.window) SDL_ShowCursor(SDL_DISABLE);
}

bool GetCursorPos(int* x, int* y) {
  if (gWin.window) {
    SDL_GetGlobalMouseState(x, y);
    return true;
  }
  *x = gWin.cursorX;
  *y = gWin.cursorY;
  return true;
}

bool CursorOverClient(int clientX, int clientY, int width, int height) {
  int x = 0, y = 0;
  if (gWin.window) {
    // SDL knows whether the pointer is over our window even where the desktop position of the
    // cursor cannot be read.
    if (SDL_GetMouseFocus() != gWin.window) return false;
    SDL_GetMouseState(&x, &y);
    return x >= 0 && y >= 0 && x < width && y < height;
  }
  GetCursorPos(&x, &y);
  return x >= clientX && x < clientX + width && y >= clientY && y < clientY + height;
}

void SetCursorPos(int x, int y) {
  if (gWin.window) {
    // The point is given on the desktop; over our window it is a picture pixel, which the
    // present may show scaled (full screen). The pointer goes to the first window pixel that
    // maps back to it, warped through the window so that it also works where the desktop
    // position cannot be set directly.
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(gWin.window, &wx, &wy);
    int px = 0, py = 0;
    MapToWindow(x - wx, y - wy, &px, &py);
    SDL_WarpMouseInWindow(gWin.window, px, py);
  } else {
    gWin.cursorX = x;
    gWin.cursorY = y;
  }
}

}  // namespace pf
