#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/codes.h"
#include "platform/system.h"

namespace pf {
namespace {

constexpr WindowHandle kMainHandle = 1;

struct WindowState {
  bool headless = false;
  bool headlessForced = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;      // the picture, RGB565
  SDL_Texture* upscaled = nullptr;   // whole-multiple nearest-neighbour copy (full screen)
  int frameW = 0, frameH = 0;
  int upscaleFactor = 0;
  SDL_Rect dest{0, 0, 0, 0};         // where the picture lands in the window
  WindowProcFn proc = nullptr;
  WindowHandle handle = 0;
  bool fullScreen = false;
  bool vsync = false;                // the display refreshes at 60 Hz and the renderer can sync
  bool rendererVsync = false;        // the renderer's present waits for the refresh now
  bool syncNextPresent = false;      // a vertical-blank wait asked the next present to sync
  int cursorCount = 0;               // ShowCursor display count
  int cursorX = 0, cursorY = 0;      // headless cursor position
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
    case SDLK_RETURN: case SDLK_KP_ENTER: return vk::Return;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT: case SDLK_RALT: return vk::Menu;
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
  *px = static_cast<int>(static_cast<int64_t>(wx - gWin.dest.x) * gWin.frameW / gWin.dest.w);
  *py = static_cast<int>(static_cast<int64_t>(wy - gWin.dest.y) * gWin.frameH / gWin.dest.h);
}

void TranslateSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Enqueue({gWin.handle, msg::Close, 0, 0});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          Enqueue({gWin.handle, msg::Close, 0, 0});
          break;
        case SDL_WINDOWEVENT_MOVED:
          Enqueue({gWin.handle, msg::Move, 0, MakeLParam(e.window.data1, e.window.data2)});
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Enqueue({gWin.handle, msg::ActivateApp, 1, 0});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Enqueue({gWin.handle, msg::ActivateApp, 0, 0});
          break;
        default:
          break;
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
      int x, y;
      MapToPicture(e.motion.x, e.motion.y, &x, &y);
      Enqueue({gWin.handle, msg::SetCursor, gWin.handle, 1});
      Enqueue({gWin.handle, msg::MouseMove, 0, MakeLParam(x, y)});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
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
    default:
      break;
  }
}

void PumpSdl() {
  if (TakeRaiseRequest()) RaiseMainWindow();
  if (TakeCloseRequest() && gWin.handle) Enqueue({gWin.handle, msg::Close, 0, 0});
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
    case msg::LButtonDblClk:
      gLeftDown = true;
      break;
    case msg::LButtonUp:
      gLeftDown = false;
      break;
    case msg::RButtonDown:
    case msg::RButtonDblClk:
      gRightDown = true;
      break;
    case msg::RButtonUp:
      gRightDown = false;
      break;
    default:
      break;
  }
}

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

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
    if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.topmost && !config.fullScreen) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    gWin.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, config.clientWidth,
                                   config.clientHeight, flags);
    if (!gWin.window) {
      std::fprintf(stderr, "window: %s\n", SDL_GetError());
      return 0;
    }
    gWin.renderer = SDL_CreateRenderer(gWin.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!gWin.renderer) gWin.renderer = SDL_CreateRenderer(gWin.window, -1, 0);
    if (gWin.renderer) {
      SDL_RendererInfo info{};
      if (SDL_GetRendererInfo(gWin.renderer, &info) == 0)
        gWin.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      SDL_DisplayMode mode;
      if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate != 60) gWin.vsync = false;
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
  if (gWin.upscaled) SDL_DestroyTexture(gWin.upscaled);
  if (gWin.frame) SDL_DestroyTexture(gWin.frame);
  if (gWin.renderer) SDL_DestroyRenderer(gWin.renderer);
  if (gWin.window) SDL_DestroyWindow(gWin.window);
  gWin.upscaled = gWin.frame = nullptr;
  gWin.renderer = nullptr;
  gWin.window = nullptr;
  gWin.handle = 0;
}

WindowHandle MainWindow() { return gWin.handle; }

void MinimizeMainWindow() {
  if (gWin.window) SDL_MinimizeWindow(gWin.window);
}

void RaiseMainWindow() {
  if (gWin.window) {
    SDL_RestoreWindow(gWin.window);
    SDL_RaiseWindow(gWin.window);
  }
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

void PostQuitMessage(int code) {
  Enqueue({0, msg::Quit, static_cast<uintptr_t>(code), 0});
}

bool WaitMessageTimeout(uint32_t ms) {
  if (IsManualClock()) {
    PumpSdl();
    {
      std::lock_guard<std::mutex> lock(gQueueLock);
      if (!gQueue.empty()) return true;
    }
    Sleep(ms);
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
    if (spent >= ms) return false;
    uint32_t slice = std::min<uint32_t>(ms - spent, 5);
    if (gWin.window) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(slice))) TranslateSdlEvent(e);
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
  if (!gWin.window) return;
  if (rect) {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(gWin.window, &wx, &wy);
    SDL_Rect r{rect->left - wx, rect->top - wy, rect->right - rect->left, rect->bottom - rect->top};
    SDL_SetWindowMouseRect(gWin.window, &r);
  } else {
    SDL_SetWindowMouseRect(gWin.window, nullptr);
  }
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
    int px = x - wx, py = y - wy;
    if (gWin.dest.w > 0 && gWin.dest.h > 0 && gWin.frameW > 0 && gWin.frameH > 0) {
      px = gWin.dest.x + static_cast<int>(std::ceil(double{1} * px * gWin.dest.w / gWin.frameW));
      py = gWin.dest.y + static_cast<int>(std::ceil(double{1} * py * gWin.dest.h / gWin.frameH));
    }
    SDL_WarpMouseInWindow(gWin.window, px, py);
  } else {
    gWin.cursorX = x;
    gWin.cursorY = y;
  }
}

void PresentPixels(const uint16_t* pixels, int pitchBytes, int width, int height) {
  if (!gWin.renderer || !pixels || width <= 0 || height <= 0) return;
  if (!gWin.frame || width != gWin.frameW || height != gWin.frameH) {
    if (gWin.frame) SDL_DestroyTexture(gWin.frame);
    if (gWin.upscaled) SDL_DestroyTexture(gWin.upscaled);
    gWin.upscaled = nullptr;
    gWin.upscaleFactor = 0;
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
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(gWin.renderer, &outW, &outH);
  int winW = 0, winH = 0;
  SDL_GetWindowSize(gWin.window, &winW, &winH);
  SDL_SetRenderDrawColor(gWin.renderer, 0, 0, 0, 255);
  SDL_RenderClear(gWin.renderer);
  if (!gWin.fullScreen && outW == width && outH == height) {
    SDL_Rect d{0, 0, width, height};
    SDL_RenderCopy(gWin.renderer, gWin.frame, nullptr, &d);
    gWin.dest = d;
  } else {
    // Fit the screen's height (or width) keeping the aspect ratio: nearest-neighbour up to
    // the next whole multiple, then a linear filter down, so pixels stay sharp and even.
    double scale = std::min(static_cast<double>(outW) / width, static_cast<double>(outH) / height);
    int dw = static_cast<int>(width * scale), dh = static_cast<int>(height * scale);
    SDL_Rect d{(outW - dw) / 2, (outH - dh) / 2, dw, dh};
    int factor = static_cast<int>(scale);
    if (factor < 1) factor = 1;
    if (scale > factor + 1e-9) factor += 1;
    if (static_cast<double>(factor) == scale || factor == 1) {
      SDL_RenderCopy(gWin.renderer, gWin.frame, nullptr, &d);
    } else {
      if (!gWin.upscaled || gWin.upscaleFactor != factor) {
        if (gWin.upscaled) SDL_DestroyTexture(gWin.upscaled);
        gWin.upscaled = SDL_CreateTexture(gWin.renderer, SDL_PIXELFORMAT_RGB565,
                                          SDL_TEXTUREACCESS_TARGET, width * factor,
                                          height * factor);
        gWin.upscaleFactor = factor;
        if (gWin.upscaled) SDL_SetTextureScaleMode(gWin.upscaled, SDL_ScaleModeLinear);
      }
      if (gWin.upscaled && SDL_SetRenderTarget(gWin.renderer, gWin.upscaled) == 0) {
        SDL_RenderCopy(gWin.renderer, gWin.frame, nullptr, nullptr);
        SDL_SetRenderTarget(gWin.renderer, nullptr);
        SDL_RenderCopy(gWin.renderer, gWin.upscaled, nullptr, &d);
      } else {
        SDL_RenderCopy(gWin.renderer, gWin.frame, nullptr, &d);
      }
    }
    // Mouse positions arrive in window points; the output may be in device pixels.
    if (winW > 0 && winH > 0 && outW > 0 && outH > 0) {
      d.x = d.x * winW / outW;
      d.w = d.w * winW / outW;
      d.y = d.y * winH / outH;
      d.h = d.h * winH / outH;
    }
    gWin.dest = d;
  }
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
