#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/scale.h"
#include "platform/system.h"
#include "platform/x11.h"

namespace pf {
namespace {

constexpr WindowHandle kMainHandle = 1;

struct WindowState {
  bool headless = false;
  bool headlessForced = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;     // the picture, RGB565
  SDL_Texture* upscaled = nullptr;  // whole-multiple nearest-neighbour copy (full screen)
  int frameW = 0, frameH = 0;
  int upscaleFactor = 0;
  SDL_Rect dest{0, 0, 0, 0};  // where the picture lands in the window
  WindowProcFn proc = nullptr;
  WindowHandle handle = 0;
  bool fullScreen = false;
  bool vsync = false;            // the display refreshes at 60 Hz and the renderer can sync
  bool rendererVsync = false;    // the renderer's present waits for the refresh now
  bool syncNextPresent = false;  // a vertical-blank wait asked the next present to sync
  int cursorCount = 0;           // ShowCursor display count
  int cursorX = 0, cursorY = 0;  // headless cursor position
  // Without a renderer: the picture scaled by our own code into the window's own image, on
  // the present's thread (see SurfacePresenter).
  bool ownPresent = false;
  bool framePresented = false;  // the renderer's picture texture holds a picture
};

// The own present's thread. Sending the window's image to the display waits for the X server
// to take it (a round trip while it copies the whole picture); on the game's thread that wait
// and the scaling would lengthen every frame that presents and then sleeps a fixed time (the
// opening demo). The game's thread only hands over a copy of the picture; the thread scales
// it and sends it. A picture handed over before the last one went out replaces it.
struct SurfacePresenter {
  std::thread thread;
  std::mutex lock;
  std::condition_variable wake;
  std::vector<uint16_t> pending;  // the picture handed over, rows packed
  int width = 0, height = 0;
  bool hasPicture = false;  // a picture waits
  bool repaint = false;     // the window was uncovered: the last picture again
  bool newImage = false;    // the window's image was made anew: bands cleared
  bool stop = false;
  // The thread's own.
  std::vector<uint16_t> picture;
  SDL_Surface* shownSurface = nullptr;  // the image the bands were last cleared on
  SDL_Rect shownRect{0, 0, 0, 0};       // where the picture was last put in it
  PictureScaler scaler;
  std::vector<uint32_t> converted;  // for an image whose pixels are not 8 bits a channel
};
SurfacePresenter* gPresenter = nullptr;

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

// Window pixels to picture pixels (the inverse of the present's placement).
void MapToPicture(int wx, int wy, int* px, int* py) {
  if (gWin.dest.w <= 0 || gWin.dest.h <= 0 || gWin.frameW <= 0) {
    *px = wx;
    *py = wy;
    return;
  }
  *px = static_cast<int>(std::floor(double{1} * (wx - gWin.dest.x) * gWin.frameW / gWin.dest.w));
  *py = static_cast<int>(std::floor(double{1} * (wy - gWin.dest.y) * gWin.frameH / gWin.dest.h));
  if (gWin.fullScreen) {
    // Full screen, the picture is the whole screen to the game: a pointer over the bars
    // beside it stands at the picture's nearest edge.
    *px = std::clamp(*px, 0, gWin.frameW - 1);
    *py = std::clamp(*py, 0, gWin.frameH - 1);
  }
}

// Picture pixels to window pixels: the first window pixel that maps back to the given one.
void MapToWindow(int px, int py, int* wx, int* wy) {
  *wx = px;
  *wy = py;
  if (gWin.dest.w <= 0 || gWin.dest.h <= 0 || gWin.frameW <= 0 || gWin.frameH <= 0) return;
  *wx = gWin.dest.x + static_cast<int>(std::ceil(double{1} * px * gWin.dest.w / gWin.frameW));
  *wy = gWin.dest.y + static_cast<int>(std::ceil(double{1} * py * gWin.dest.h / gWin.frameH));
}

// Where the pointer may go. In a window, the game's own rectangle (ClipCursor) is handed to SDL,
// whose pointer barriers hold a pointer moved by a mouse in it. Full screen, while the window
// has the keyboard focus, the pointer is held on the game's rectangle, or on the whole picture
// when the game set none, as on a screen of the picture's own size: it never rests on the bands
// around the picture. The window covers the screen, so every move of the pointer reaches it,
// and the hold is made here: a pointer that moved off the rectangle is put back at its nearest
// point. Unlike barriers, that also holds a pointer placed at a position (a tablet, a remote
// desktop, a move made by another program). Both follow the focus, the game's rectangle and the
// picture's placement.
struct PointerConfinement {
  bool focused = false;  // the window has the keyboard focus
  bool gameSet = false;  // the game set a rectangle
  Rect game;             // the game's rectangle, in picture pixels on the desktop
  SDL_Rect barred{};     // what SDL was given (empty: nothing), in window points
  SDL_Rect held{};       // where the pointer is held here (empty: nowhere)
};
PointerConfinement gPointer;

// Puts the pointer, at (x, y) in window points, back on the held rectangle when it is off it.
void HoldPointerAt(int x, int y) {
  const SDL_Rect& r = gPointer.held;
  if (!gWin.window || r.w <= 0 || r.h <= 0) return;
  const int heldX = std::clamp(x, r.x, r.x + r.w - 1), heldY = std::clamp(y, r.y, r.y + r.h - 1);
  if (heldX != x || heldY != y) SDL_WarpMouseInWindow(gWin.window, heldX, heldY);
}

void ConfinePointer() {
  if (!gWin.window) return;
  SDL_Rect game{0, 0, 0, 0};
  if (gPointer.gameSet) {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(gWin.window, &wx, &wy);
    // The rectangle is given in picture pixels on the desktop; the pointer moves in window
    // points, over the picture as the present places it.
    int left = 0, top = 0, right = 0, bottom = 0;
    MapToWindow(gPointer.game.left - wx, gPointer.game.top - wy, &left, &top);
    MapToWindow(gPointer.game.right - wx, gPointer.game.bottom - wy, &right, &bottom);
    game = SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }
  const SDL_Rect barred = gWin.fullScreen ? SDL_Rect{} : game;
  if (!SDL_RectEquals(&barred, &gPointer.barred)) {
    SDL_SetWindowMouseRect(gWin.window, SDL_RectEmpty(&barred) ? nullptr : &barred);
    gPointer.barred = barred;
  }
  SDL_Rect held{};
  if (gWin.fullScreen && gPointer.focused) held = gPointer.gameSet ? game : gWin.dest;
  if (SDL_RectEquals(&held, &gPointer.held)) return;
  gPointer.held = held;
  // Where the pointer was last seen over the window: brought onto the rectangle at once.
  if (SDL_GetMouseFocus() == gWin.window) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    HoldPointerAt(x, y);
  }
}

// Where the picture lands in the window now, in window points (mouse positions arrive in
// them; the renderer's output may be in device pixels). Returns the placement in output pixels;
// *coversOutput tells whether it covers the whole output, with no band around it.
PictureFit PlacePicture(bool* coversOutput = nullptr) {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  if (gWin.renderer) SDL_GetRendererOutputSize(gWin.renderer, &outW, &outH);
  if (gWin.window) SDL_GetWindowSize(gWin.window, &winW, &winH);
  if (outW <= 0 || outH <= 0) {
    outW = winW;
    outH = winH;
  }
  PictureFit fit;
  if (!gWin.fullScreen && outW == gWin.frameW && outH == gWin.frameH) {
    fit = PictureFit{0, 0, gWin.frameW, gWin.frameH, 1};
  } else {
    fit = FitPicture(outW, outH, gWin.frameW, gWin.frameH);
  }
  SDL_Rect d{fit.x, fit.y, fit.width, fit.height};
  if (winW > 0 && winH > 0 && outW > 0 && outH > 0 && (winW != outW || winH != outH)) {
    d.x = d.x * winW / outW;
    d.w = d.w * winW / outW;
    d.y = d.y * winH / outH;
    d.h = d.h * winH / outH;
  }
  gWin.dest = d;
  if (coversOutput)
    *coversOutput = fit.x == 0 && fit.y == 0 && fit.width == outW && fit.height == outH;
  return fit;
}

// A renderer or framebuffer the user chose through SDL's hints. Read once, before the first
// start of our own present sets the framebuffer hint itself: a window made again later
// takes the same path.
bool UserChoseRenderer() {
  static const bool chose = SDL_GetHint(SDL_HINT_RENDER_DRIVER) ||
                            SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  return chose;
}

// The picture scaled into the window's image, centred, the bands around it black; only what
// changed goes to the display: the picture's rectangle, or the whole image when the bands were
// cleared (a new image or a new place for the picture). On the present's thread.
void PresentIntoSurface(SurfacePresenter* p, bool newImage) {
  SDL_Surface* surface = SDL_GetWindowSurface(gWin.window);
  if (!surface) return;
  const int width = p->width, height = p->height;
  const PictureFit fit = FitPicture(surface->w, surface->h, width, height);
  const SDL_Rect d{fit.x, fit.y, fit.width, fit.height};
  if (d.w <= 0 || d.h <= 0 || d.x < 0 || d.y < 0 || d.x + d.w > surface->w ||
      d.y + d.h > surface->h)
    return;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  const bool fresh = newImage || surface != p->shownSurface || !SDL_RectEquals(&d, &p->shownRect);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (fresh) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  p->scaler.Prepare(width, height, d.w, d.h, fit.factor);
  const SDL_PixelFormat* f = surface->format;
  auto* at = static_cast<uint8_t*>(surface->pixels) + ptrdiff_t{d.y} * surface->pitch +
             ptrdiff_t{d.x} * f->BytesPerPixel;
  const uint16_t* pixels = p->picture.data();
  if (f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0) {
    const PixelLayout32 layout{f->Rshift, f->Gshift, f->Bshift, f->Amask};
    p->scaler.Scale(pixels, width * 2, reinterpret_cast<uint32_t*>(at), surface->pitch, layout);
  } else {
    // Scaled to 8 bits a channel first, then converted by SDL into the image's own layout.
    p->converted.resize(static_cast<size_t>(d.w) * d.h);
    p->scaler.Scale(pixels, width * 2, p->converted.data(), ptrdiff_t{d.w} * 4, PixelLayout32{});
    SDL_ConvertPixels(d.w, d.h, SDL_PIXELFORMAT_RGB888, p->converted.data(), d.w * 4, f->format, at,
                      surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(gWin.window, fresh ? &whole : &d, 1);
  p->shownSurface = surface;
  p->shownRect = d;
}

void RunPresenter(SurfacePresenter* p) {
  std::unique_lock<std::mutex> held(p->lock);
  for (;;) {
    p->wake.wait(held, [p] { return p->stop || p->hasPicture || p->repaint; });
    if (p->stop) return;
    const bool picture = p->hasPicture, newImage = p->newImage;
    if (picture) p->picture.swap(p->pending);
    p->hasPicture = p->repaint = p->newImage = false;
    held.unlock();
    if (picture) {
      PresentIntoSurface(p, newImage);
    } else if (p->shownSurface) {
      SDL_UpdateWindowSurface(gWin.window);  // the image still holds the last picture
    }
    held.lock();
  }
}

void StopPresenter() {
  SurfacePresenter* p = gPresenter;
  if (!p) return;
  {
    std::lock_guard<std::mutex> held(p->lock);
    p->stop = true;
  }
  p->wake.notify_one();
  p->thread.join();
  gPresenter = nullptr;
  delete p;
}

// Our own present: the window's image in the processor's memory (shared with the X server
// where it can be), which the picture is scaled into and the changed part sent from, on a
// thread of its own. False when the window has none.
bool StartOwnPresent() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(gWin.window);
  if (!surface) {
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);  // back to what worked
    return false;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(gWin.window);
  static const bool stopAtExit = std::atexit(StopPresenter) == 0;
  (void)stopAtExit;
  gPresenter = new SurfacePresenter;
  gPresenter->thread = std::thread(RunPresenter, gPresenter);
  return true;
}

// Hands a request to the present's thread.
template <typename Change>
void AskPresenter(Change change) {
  if (!gPresenter) return;
  {
    std::lock_guard<std::mutex> held(gPresenter->lock);
    change(gPresenter);
  }
  gPresenter->wake.notify_one();
}

// Whether the display is known to refresh at another rate than 60 Hz, or at none at all (a
// virtual frame buffer, a remote desktop); false when the rate cannot be read.
bool DisplayNotAt60Hz() {
  SDL_DisplayMode mode{};
  const int display = gWin.window ? SDL_GetWindowDisplayIndex(gWin.window) : 0;
  return SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 &&
         mode.refresh_rate != 60;
}

void RepaintMainWindow();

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
          gPointer.focused = true;
          ConfinePointer();
          Enqueue({gWin.handle, msg::ActivateApp, 1, 0});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          gPointer.focused = false;
          ConfinePointer();
          Enqueue({gWin.handle, msg::ActivateApp, 0, 0});
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // A new image: its bands are cleared on the next present.
          AskPresenter([](SurfacePresenter* p) { p->newImage = true; });
          break;
        case SDL_WINDOWEVENT_EXPOSED: RepaintMainWindow(); break;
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
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      gWin.upscaled = nullptr;  // recreated on the next present
      gWin.upscaleFactor = 0;
      break;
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

void PumpSdl() {
  if (TakeRaiseRequest()) AnswerRaiseRequest(RaiseMainWindow());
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
  ConfinePointer();  // the present may have placed the picture anew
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

// Whether a Wayland display could be reached at all: its library finds one only through an
// inherited socket, an absolute WAYLAND_DISPLAY or an absolute runtime folder.
bool WaylandReachable() {
  const char* socket = std::getenv("WAYLAND_SOCKET");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return (socket && *socket) || (display && display[0] == '/') || (runtime && runtime[0] == '/');
}

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Without a runtime folder (a root shell, su, a container) the Wayland library writes an
  // error line of its own when SDL tries that driver, before the game's one line about the
  // display: SDL then tries every driver but that one, unless the user chose the drivers.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const bool skipWayland = !(chosen && *chosen) && !WaylandReachable();
  if (skipWayland) {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      const char* name = SDL_GetVideoDriver(i);
      if (!name || std::strcmp(name, "wayland") == 0) continue;
      drivers += drivers.empty() ? name : std::string(",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (skipWayland) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (ok) KeepXErrorsQuiet();
  return ok;
}

}  // namespace

PictureFit FitPicture(int areaWidth, int areaHeight, int width, int height) {
  if (areaWidth <= 0 || areaHeight <= 0 || width <= 0 || height <= 0)
    return PictureFit{0, 0, width, height, 1};
  // The largest size of the picture's shape within the area, in whole pixels.
  int fitW = areaWidth, fitH = areaHeight;
  if (int64_t{areaWidth} * height > int64_t{areaHeight} * width) {
    fitW = static_cast<int>(int64_t{areaHeight} * width / height);
  } else {
    fitH = static_cast<int>(int64_t{areaWidth} * height / width);
  }
  // The whole multiple at or above the fitting size.
  int factor = std::max(1, static_cast<int>((fitW + width - 1) / width));
  factor = std::max(factor, static_cast<int>((fitH + height - 1) / height));
  return PictureFit{(areaWidth - fitW) / 2, (areaHeight - fitH) / 2, fitW, fitH, factor};
}

bool DisplayReachable(std::string* reason) {
  if (IsHeadless()) return true;
  if (!InitVideo()) {
    *reason = std::string("the video system did not start: ") + SDL_GetError();
    return false;
  }
  // SDL falls back to drivers that show nothing when no display answers.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0)
    return true;
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (requested && driver && std::strstr(requested, driver)) {
    *reason = std::string("SDL_VIDEODRIVER=") + requested + " shows no window";
  } else if (x11 && *x11) {
    *reason = std::string("cannot open the X display \"") + x11 + "\"";
  } else if (wayland && *wayland) {
    *reason = std::string("cannot open the Wayland display \"") + wayland + "\"";
  } else {
    *reason = "DISPLAY is not set";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return false;
}

void SetHeadless(bool headless) {
  gWin.headlessForced = true;
  gWin.headless = headless;
}

bool IsHeadless() { return gWin.headlessForced ? gWin.headless : HeadlessFromEnvironment(); }

WindowHandle CreateMainWindow(const WindowConfig& config, WindowProcFn proc) {
  gWin.proc = proc;
  gWin.fullScreen = config.fullScreen;
  gWin.frameW = config.clientWidth;
  gWin.frameH = config.clientHeight;
  gWin.cursorCount = 0;
  int x = 0, y = 0;
  if (!IsHeadless()) {
    if (!InitVideo()) {
      std::fprintf(stderr, "window: %s\n", SDL_GetError());
      return 0;
    }
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    uint32_t flags = SDL_WINDOW_ALLOW_HIGHDPI;
    int left = SDL_WINDOWPOS_CENTERED, top = SDL_WINDOWPOS_CENTERED;
    int width = config.clientWidth, height = config.clientHeight;
    SDL_Rect screen;
    if (config.fullScreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      // A window manager makes the window cover the screen when asked; with none (a kiosk,
      // a bare X session) the X server keeps the size the window was made with, while SDL
      // reports the screen's. So the window is made borderless over the whole screen from
      // the start: it covers the screen either way, and its reported size is its real one.
      if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
        flags |= SDL_WINDOW_BORDERLESS;
        left = screen.x;
        top = screen.y;
        width = screen.w;
        height = screen.h;
      }
    }
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.topmost && !config.fullScreen) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    gWin.window = SDL_CreateWindow(config.title.c_str(), left, top, width, height, flags);
    if (!gWin.window) {
      std::fprintf(stderr, "window: %s\n", SDL_GetError());
      return 0;
    }
    SetWindowNames(gWin.window, config.title);
    // OpenGL (or whatever SDL finds best) serves two needs: waiting for a real 60 Hz refresh,
    // and scaling the picture in full screen. Where the display has no 60 Hz refresh to wait
    // for, our own code puts the picture (scaled by the same rule in full screen) into the
    // window's own shared-memory image, which costs about what handing it to a graphics card
    // costs, and a fraction of OpenGL drawn by the processor (Mesa's llvmpipe, on a machine
    // without a graphics card or a virtual display): there every present is a texture upload,
    // a draw or two that wake a pool of rasteriser threads and a read-back, and starting OpenGL
    // alone takes about 0.2 s. A renderer or framebuffer the user chose through SDL's hints is
    // left as it is.
    const bool noRefreshToWaitFor = DisplayNotAt60Hz();
    gWin.vsync = gWin.rendererVsync = false;
    // (SDL's software renderer would draw into the same image: where that cannot be made, it
    // cannot either.)
    if (noRefreshToWaitFor && !UserChoseRenderer()) gWin.ownPresent = StartOwnPresent();
    if (!gWin.ownPresent) {
      gWin.renderer = SDL_CreateRenderer(gWin.window, -1, SDL_RENDERER_PRESENTVSYNC);
      if (!gWin.renderer) gWin.renderer = SDL_CreateRenderer(gWin.window, -1, 0);
    }
    if (gWin.renderer) {
      SDL_RendererInfo info{};
      if (SDL_GetRendererInfo(gWin.renderer, &info) == 0)
        gWin.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      if (noRefreshToWaitFor) gWin.vsync = false;
      // Presents sync only when the game waits for the vertical blank (see PresentPixels).
      gWin.rendererVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      if (gWin.rendererVsync && !gWin.vsync && SDL_RenderSetVSync(gWin.renderer, 0) == 0)
        gWin.rendererVsync = false;
      SDL_SetRenderDrawColor(gWin.renderer, 0, 0, 0, 255);
      SDL_RenderClear(gWin.renderer);
      SDL_RenderPresent(gWin.renderer);
    }
    SDL_GetWindowPosition(gWin.window, &x, &y);
    gWin.cursorCount = 0;
  }
  gWin.dest = SDL_Rect{0, 0, config.clientWidth, config.clientHeight};
  if (gWin.window) PlacePicture();
  gPointer = PointerConfinement{};
  if (gWin.window) {
    gPointer.focused = (SDL_GetWindowFlags(gWin.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    ConfinePointer();
  }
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
  StopPresenter();
  if (gWin.upscaled) SDL_DestroyTexture(gWin.upscaled);
  if (gWin.frame) SDL_DestroyTexture(gWin.frame);
  if (gWin.renderer) SDL_DestroyRenderer(gWin.renderer);
  if (gWin.window) SDL_DestroyWindow(gWin.window);
  gWin.upscaled = gWin.frame = nullptr;
  gWin.renderer = nullptr;
  gWin.ownPresent = gWin.framePresented = false;
  gWin.window = nullptr;
  gWin.handle = 0;
}

WindowHandle MainWindow() { return gWin.handle; }

void MinimizeMainWindow() {
  if (gWin.window) SDL_MinimizeWindow(gWin.window);
}

bool RaiseMainWindow() {
  if (!gWin.window) return false;
  SDL_RestoreWindow(gWin.window);
  return FocusWindow(gWin.window);
}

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

void ClipCursor(const Rect* rect) {
  gPointer.gameSet = rect != nullptr;
  if (rect) gPointer.game = *rect;
  ConfinePointer();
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

namespace {

// The renderer's picture texture drawn into the output: the whole picture, centred, at the
// largest size that fits the drawable area, enlarged nearest-neighbour to a whole multiple,
// then a linear filter down to the fitting size, so pixels stay sharp and even. The bands
// around it are cleared to black; a picture that covers the whole area (the window)
// overwrites every pixel, so nothing is cleared then.
void DrawFrame() {
  const int width = gWin.frameW, height = gWin.frameH;
  bool coversOutput = false;
  const PictureFit fit = PlacePicture(&coversOutput);
  if (!coversOutput) {
    SDL_SetRenderDrawColor(gWin.renderer, 0, 0, 0, 255);
    SDL_RenderClear(gWin.renderer);
  }
  const SDL_Rect d{fit.x, fit.y, fit.width, fit.height};
  const bool exact = fit.width == width * fit.factor && fit.height == height * fit.factor;
  if (exact || fit.factor == 1) {
    SDL_SetTextureScaleMode(gWin.frame, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(gWin.renderer, gWin.frame, nullptr, &d);
    return;
  }
  if (!gWin.upscaled || gWin.upscaleFactor != fit.factor) {
    if (gWin.upscaled) SDL_DestroyTexture(gWin.upscaled);
    gWin.upscaled = SDL_CreateTexture(gWin.renderer, SDL_PIXELFORMAT_RGB565,
                                      SDL_TEXTUREACCESS_TARGET, width * fit.factor,
                                      height * fit.factor);
    gWin.upscaleFactor = fit.factor;
    if (gWin.upscaled) SDL_SetTextureScaleMode(gWin.upscaled, SDL_ScaleModeLinear);
  }
  SDL_SetTextureScaleMode(gWin.frame, SDL_ScaleModeNearest);
  if (gWin.upscaled && SDL_SetRenderTarget(gWin.renderer, gWin.upscaled) == 0) {
    SDL_RenderCopy(gWin.renderer, gWin.frame, nullptr, nullptr);
    SDL_SetRenderTarget(gWin.renderer, nullptr);
    SDL_RenderCopy(gWin.renderer, gWin.upscaled, nullptr, &d);
  } else {
    SDL_RenderCopy(gWin.renderer, gWin.frame, nullptr, &d);
  }
}

// The window was uncovered (another window over it closed, say): the last picture is shown
// again, also while the game is paused or inactive and presents nothing of its own.
void RepaintMainWindow() {
  if (gWin.ownPresent) {
    // The window's image still holds the last picture and its bands.
    AskPresenter([](SurfacePresenter* p) { p->repaint = true; });
    return;
  }
  if (!gWin.renderer || !gWin.frame || !gWin.framePresented) return;
  DrawFrame();
  SDL_RenderPresent(gWin.renderer);
}

}  // namespace

void PresentPixels(const uint16_t* pixels, int pitchBytes, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  if (gWin.ownPresent) {
    gWin.frameW = width;
    gWin.frameH = height;
    PlacePicture();  // where the pointer's positions map from
    AskPresenter([=](SurfacePresenter* p) {
      p->pending.resize(static_cast<size_t>(width) * height);
      for (int y = 0; y < height; ++y)
        std::memcpy(&p->pending[static_cast<size_t>(y) * width],
                    reinterpret_cast<const uint8_t*>(pixels) + ptrdiff_t{y} * pitchBytes,
                    static_cast<size_t>(width) * 2);
      p->width = width;
      p->height = height;
      p->hasPicture = true;
    });
    return;
  }
  if (!gWin.renderer) return;
  if (!gWin.frame || width != gWin.frameW || height != gWin.frameH) {
    if (gWin.frame) SDL_DestroyTexture(gWin.frame);
    if (gWin.upscaled) SDL_DestroyTexture(gWin.upscaled);
    gWin.upscaled = nullptr;
    gWin.upscaleFactor = 0;
    gWin.framePresented = false;
    gWin.frame = SDL_CreateTexture(gWin.renderer, SDL_PIXELFORMAT_RGB565,
                                   SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!gWin.frame) return;
    SDL_SetTextureScaleMode(gWin.frame, SDL_ScaleModeNearest);
    gWin.frameW = width;
    gWin.frameH = height;
  }
  // The refresh is waited for only when the game asked for the vertical blank before this
  // present; otherwise the picture goes out at once.
  const bool sync = gWin.vsync && gWin.syncNextPresent;
  gWin.syncNextPresent = false;
  if (sync != gWin.rendererVsync && SDL_RenderSetVSync(gWin.renderer, sync ? 1 : 0) == 0)
    gWin.rendererVsync = sync;
  SDL_UpdateTexture(gWin.frame, nullptr, pixels, pitchBytes);
  gWin.framePresented = true;
  DrawFrame();
  SDL_RenderPresent(gWin.renderer);
}

void WaitVerticalBlank() {
  if (IsManualClock()) {
    // The tests' display refreshes at 60 Hz: the wait moves the clock to its next refresh.
    int64_t freq = 0, now = 0;
    if (!QueryPerformanceFrequency(&freq) || !QueryPerformanceCounter(&now) || freq <= 0) return;
    const int64_t period = freq / 60;
    const int64_t next = (now / period + 1) * period;
    AdvanceClockMicros((next - now) * 1000000 / freq);
    return;
  }
  // A display refreshing at 60 Hz: the present itself waits for the refresh. Without a real
  // refresh (a virtual display reports none) there is nothing to wait for: the frame gate
  // alone paces the frames, rather than a second clock of our own drifting against it.
  if (gWin.vsync) gWin.syncNextPresent = true;
}

}  // namespace pf
