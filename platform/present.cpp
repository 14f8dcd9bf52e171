#include "platform/present.h"

#include <glob.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/display_lost.h"
#include "platform/picture_sender.h"
#include "platform/scale.h"
#include "platform/wayland_picture.h"
#include "platform/window.h"
#include "platform/x11.h"

namespace pf {
namespace {

struct PresentState {
  PicturePlacement place;
  // Through a renderer. SDL's renderers here (OpenGL, OpenGL ES, its own software one) never
  // lose their textures: only Direct3D's report a device reset.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;         // the picture, RGB565
  int frameWidth = 0, frameHeight = 0;  // its size
  SDL_Texture* upscaled = nullptr;      // whole-multiple nearest-neighbour copy (full screen)
  int upscaleFactor = 0;
  bool framePresented = false;   // the picture texture holds a picture
  bool vsync = false;            // presents may wait for a 60 Hz refresh
  bool rendererVsync = false;    // the renderer's present waits for the refresh now
  bool syncNextPresent = false;  // a vertical-blank wait asked the next present to sync
  // Our own present: from the sender's thread on X11 (else into SDL's window image here), from
  // shared memory on Wayland.
  bool ownPresent = false;
  std::unique_ptr<PictureSender> sender;
  std::unique_ptr<WaylandPicture> wayland;
  std::vector<uint16_t> last;  // the last picture, rows packed (window image only)
  int lastWidth = 0, lastHeight = 0;
  SDL_Surface* shownSurface = nullptr;  // the image the bands were last cleared on
  SDL_Rect shownRect{0, 0, 0, 0};       // where the picture was last put in it
  PictureScaler scaler;
  std::vector<uint32_t> converted;  // for an image whose pixels are not 8 bits a channel
};
PresentState gPresent;

// Where the picture lands in the window now, in window points; returns the placement in output
// pixels (the renderer's output may be in device pixels). *coversOutput tells whether it
// covers the whole output, with no band around it.
PictureFit PlacePicture(bool* coversOutput = nullptr) {
  PicturePlacement& place = gPresent.place;
  int outW = 0, outH = 0, winW = 0, winH = 0;
  if (gPresent.renderer) SDL_GetRendererOutputSize(gPresent.renderer, &outW, &outH);
  if (place.window) SDL_GetWindowSize(place.window, &winW, &winH);
  if (outW <= 0 || outH <= 0) {
    outW = winW;
    outH = winH;
  }
  PictureFit fit;
  if (!place.fullScreen && outW == place.pictureWidth && outH == place.pictureHeight) {
    fit = PictureFit{0, 0, place.pictureWidth, place.pictureHeight, 1};
  } else {
    fit = FitPicture(outW, outH, place.pictureWidth, place.pictureHeight);
  }
  SDL_Rect d{fit.x, fit.y, fit.width, fit.height};
  if (winW > 0 && winH > 0 && outW > 0 && outH > 0 && (winW != outW || winH != outH)) {
    d.x = d.x * winW / outW;
    d.w = d.w * winW / outW;
    d.y = d.y * winH / outH;
    d.h = d.h * winH / outH;
  }
  place.dest = d;
  if (coversOutput)
    *coversOutput = fit.x == 0 && fit.y == 0 && fit.width == outW && fit.height == outH;
  return fit;
}

bool OnDriver(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, name) == 0;
}
bool OnX11() { return OnDriver("x11"); }
bool OnWayland() { return OnDriver("wayland"); }

// The renderer the user chose through SDL's hint (its environment variable), or null. Read
// from the environment: the hints the platform sets itself are no choice of the user's.
const char* UserRenderer() {
  const char* name = std::getenv(SDL_HINT_RENDER_DRIVER);
  return name && *name ? name : nullptr;
}

// The user asked for no acceleration (SDL_FRAMEBUFFER_ACCELERATION=0): no renderer is made.
bool UserRefusedAcceleration() {
  const char* value = std::getenv(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  return value && (std::strcmp(value, "0") == 0 || strcasecmp(value, "false") == 0 ||
                   strcasecmp(value, "software") == 0);
}

// The display's refresh rate: 0 for none (a virtual frame buffer, a remote desktop), -1 when
// it cannot be read.
int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return -1;
  return mode.refresh_rate;
}

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value && std::strcmp(value, "0") != 0;
}

// Whether the machine has a graphics device the program may draw with (a render node).
bool RenderNodeAvailable() {
  glob_t found{};
  bool any = false;
  if (glob("/dev/dri/renderD*", 0, nullptr, &found) == 0) {
    for (size_t i = 0; i < found.gl_pathc && !any; ++i)
      any = access(found.gl_pathv[i], R_OK | W_OK) == 0;
  }
  globfree(&found);
  return any;
}

// What a renderer would draw with, where that is known without making one (which takes
// OpenGL's start-up, about 0.2 s with a software rasteriser): the processor where Mesa is told
// to draw in software, where there is no graphics device, or where the X server offers no
// direct rendering (a virtual frame buffer, a remote display). Else only a renderer tells.
bool KnownToDrawOnTheProcessor() {
  if (EnvironmentSet("LIBGL_ALWAYS_SOFTWARE")) return true;
  if (!RenderNodeAvailable()) return true;
  return OnX11() && XServerRendersIndirectly();
}

Drawer DrawerOfRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return Drawer::Hardware;
  if (info.flags & SDL_RENDERER_SOFTWARE) return Drawer::Processor;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return Drawer::Hardware;
  // The renderer's context is current here, on the thread that made it.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return DrawerOfOpenGl(reinterpret_cast<const char*>(name));
}

// The picture scaled into SDL's window image, centred, the bands around it black; only what
// changed goes to the display: the picture's rectangle, or the whole image when the bands were
// cleared (a new image or a new place for the picture). On the game's thread.
void PresentIntoWindowImage(bool fresh) {
  PresentState& s = gPresent;
  SDL_Surface* surface = SDL_GetWindowSurface(s.place.window);
  if (!surface) return;
  if (s.last.empty()) {  // no picture yet: the window black
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(s.place.window);
    return;
  }
  const int width = s.lastWidth, height = s.lastHeight;
  PictureFit fit;
  if (!FitInsideArea(surface->w, surface->h, width, height, &fit)) return;
  const SDL_Rect d{fit.x, fit.y, fit.width, fit.height};
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  fresh = fresh || surface != s.shownSurface || !SDL_RectEquals(&d, &s.shownRect);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (fresh) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  const SDL_PixelFormat* f = surface->format;
  auto* at = static_cast<uint8_t*>(surface->pixels) + ptrdiff_t{d.y} * surface->pitch +
             ptrdiff_t{d.x} * f->BytesPerPixel;
  const uint16_t* pixels = s.last.data();
  if (f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0) {
    const PixelLayout32 layout{f->Rshift, f->Gshift, f->Bshift, f->Amask};
    s.scaler.ScaleTo(fit, pixels, width, height, width * 2, reinterpret_cast<uint32_t*>(at),
                     surface->pitch, layout);
  } else {
    // Scaled to 8 bits a channel first, then converted by SDL into the image's own layout.
    s.converted.resize(static_cast<size_t>(d.w) * d.h);
    s.scaler.ScaleTo(fit, pixels, width, height, width * 2, s.converted.data(), ptrdiff_t{d.w} * 4,
                     PixelLayout32{});
    SDL_ConvertPixels(d.w, d.h, SDL_PIXELFORMAT_RGB888, s.converted.data(), d.w * 4, f->format, at,
                      surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(s.place.window, fresh ? &whole : &d, 1);
  s.shownSurface = surface;
  s.shownRect = d;
}

// SDL's window image for our own present on this thread (no renderer behind it).
bool StartWindowImage() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_GetWindowSurface(gPresent.place.window) != nullptr;
}

// The sender, unless its connection broke alone (another client killed it; SDL's connection
// lives on, or the program would have ended): then the picture goes on through SDL's window
// image, beginning with the sender's last one, and the sender is gone.
PictureSender* LiveSender() {
  PresentState& s = gPresent;
  if (!s.sender || !s.sender->TakeLastPictureIfLost(&s.last, &s.lastWidth, &s.lastHeight))
    return s.sender.get();
  s.sender.reset();
  if (s.lastWidth <= 0 || s.lastHeight <= 0) s.last.clear();
  StartWindowImage();
  PresentIntoWindowImage(true);
  return nullptr;
}

// Our own present for the window on X11: from a thread with an X connection of its own where
// the window's pixels are those the scaler writes as they are, else into SDL's window image
// (the processor's memory, shared with the X server where it can be) on this thread. False
// when the window takes neither.
bool StartOwnPresent() {
  PresentState& s = gPresent;
  int width = 0, height = 0;
  SDL_GetWindowSize(s.place.window, &width, &height);
  std::string displayName;
  unsigned long xwindow = 0;
  if (X11WindowOf(s.place.window, &displayName, &xwindow))
    s.sender = PictureSender::Start(displayName.c_str(), xwindow, width, height,
                                    s.place.pictureWidth, s.place.pictureHeight);
  return s.sender || StartWindowImage();
}

// Our own present for the window on Wayland: shared memory on a subsurface of its own, from a
// thread of its own. False where the compositor cannot take it.
bool StartWaylandPicture() {
  PresentState& s = gPresent;
  wl_display* display = nullptr;
  wl_surface* surface = nullptr;
  if (!WaylandSurfaceOf(s.place.window, &display, &surface)) return false;
  s.wayland = WaylandPicture::Start(display, surface, s.place.pictureWidth, s.place.pictureHeight);
  return s.wayland != nullptr;
}

// A renderer for the window, with the refresh's wait where it can have it.
void MakeRenderer(SDL_Window* window) {
  PresentState& s = gPresent;
  s.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!s.renderer) s.renderer = SDL_CreateRenderer(window, -1, 0);
}

// The renderer's wait for the refresh as the choice asks, where the renderer offers one.
void SetRendererVsync(const PresentChoice& choice) {
  PresentState& s = gPresent;
  s.vsync = s.rendererVsync = false;
  if (!s.renderer) return;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(s.renderer, &info) == 0)
    s.rendererVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  s.vsync = choice.vsync && s.rendererVsync;
  // Presents sync only when the game waits for the vertical blank (see PresentPixels).
  if (s.rendererVsync && !s.vsync && SDL_RenderSetVSync(s.renderer, 0) == 0)
    s.rendererVsync = false;
}

// The Wayland picture's memory failed before it showed a picture: a renderer draws instead, kept
// whatever draws it, as where the compositor takes no picture from shared memory. A renderer
// drawn by the processor puts its pictures in shared memory too, and Mesa's software driver
// crashes where it cannot have it: where no shared memory of the window's size can be had in
// the process, no renderer is made. Where none can be made or none may be, nothing can show the
// game: the program ends with its line and code 1.
void WaylandPictureToRenderer(const std::string& why) {
  PresentState& s = gPresent;
  s.wayland.reset();  // its thread ends, and its surface goes
  s.ownPresent = false;
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(s.place.window, &width, &height);
  std::string none;
  if (!SharedMemoryAvailable(size_t(std::max(width, 1)) * size_t(std::max(height, 1)) * 4, &none)) {
    const char* const parts[] = {"window: nothing can show the game here: the Wayland picture's "
                                 "shared memory cannot be had (",
                                 why.c_str(), "), nor any for a renderer (", none.c_str(), ")"};
    EndWithLine(parts, 5);
  }
  MakeRenderer(s.place.window);
  if (!s.renderer) {
    const char* const parts[] = {"window: nothing can show the game here: the Wayland picture's "
                                 "shared memory cannot be had (",
                                 why.c_str(), "), and no renderer can draw into the window (",
                                 SDL_GetError(), ")"};
    EndWithLine(parts, 5);
  }
  SetRendererVsync(ChoosePresent(RefreshRate(s.place.window), Drawer::Hardware, true));
  PlacePicture();
}

// The Wayland picture, unless its memory failed before it showed anything: then a renderer
// takes over (or the program ends), and there is none.
WaylandPicture* LiveWaylandPicture() {
  PresentState& s = gPresent;
  std::string why;
  if (s.wayland && s.wayland->Failed(&why)) WaylandPictureToRenderer(why);
  return s.wayland.get();
}

// The picture placed for the window's size now, once the window is shown (its surface takes
// buffers only once the compositor has configured it).
void PlaceWaylandPicture() {
  PresentState& s = gPresent;
  if (!(SDL_GetWindowFlags(s.place.window) & SDL_WINDOW_SHOWN)) return;
  int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(s.place.window, &width, &height);
  SDL_GetWindowSizeInPixels(s.place.window, &pixelWidth, &pixelHeight);
  s.wayland->Place(width, height, pixelWidth, pixelHeight);
}

// The renderer's picture texture drawn into the output: the whole picture, centred, at the
// largest size that fits the drawable area, enlarged nearest-neighbour to a whole multiple,
// then a linear filter down to the fitting size, so pixels stay sharp and even. The bands
// around it are cleared to black; a picture that covers the whole area (the window)
// overwrites every pixel, so nothing is cleared then.
void DrawFrame() {
  PresentState& s = gPresent;
  const int width = s.place.pictureWidth, height = s.place.pictureHeight;
  bool coversOutput = false;
  const PictureFit fit = PlacePicture(&coversOutput);
  if (!coversOutput) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
  }
  const SDL_Rect d{fit.x, fit.y, fit.width, fit.height};
  const bool exact = fit.width == width * fit.factor && fit.height == height * fit.factor;
  if (exact || fit.factor == 1) {
    SDL_SetTextureScaleMode(s.frame, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(s.renderer, s.frame, nullptr, &d);
    return;
  }
  if (!s.upscaled || s.upscaleFactor != fit.factor) {
    if (s.upscaled) SDL_DestroyTexture(s.upscaled);
    s.upscaled = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_TARGET,
                                   width * fit.factor, height * fit.factor);
    s.upscaleFactor = fit.factor;
    if (s.upscaled) SDL_SetTextureScaleMode(s.upscaled, SDL_ScaleModeLinear);
  }
  SDL_SetTextureScaleMode(s.frame, SDL_ScaleModeNearest);
  if (s.upscaled && SDL_SetRenderTarget(s.renderer, s.upscaled) == 0) {
    SDL_RenderCopy(s.renderer, s.frame, nullptr, nullptr);
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_RenderCopy(s.renderer, s.upscaled, nullptr, &d);
  } else {
    SDL_RenderCopy(s.renderer, s.frame, nullptr, &d);
  }
}

// The last picture again, through whichever present is in use; `placed` when the window's
// size changed.
void ShowLastPicture(bool placed) {
  PresentState& s = gPresent;
  if (s.wayland) {
    PlaceWaylandPicture();  // the compositor keeps what it was given
    if (LiveWaylandPicture()) return;
    placed = true;  // a renderer took over: it draws the whole window
  }
  if (PictureSender* sender = LiveSender()) {
    if (placed) {
      int width = 0, height = 0;
      SDL_GetWindowSize(s.place.window, &width, &height);
      sender->Resize(width, height);
    } else {
      sender->Repaint();
    }
    return;
  }
  if (s.ownPresent) {
    if (placed || !s.shownSurface) {
      PresentIntoWindowImage(true);
    } else {
      SDL_UpdateWindowSurface(s.place.window);  // the image still holds the last picture
    }
    return;
  }
  if (!s.renderer) return;
  if (s.frame && s.framePresented) {
    DrawFrame();
  } else {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
  }
  SDL_RenderPresent(s.renderer);
}

}  // namespace

PresentChoice ChoosePresent(int refreshHz, Drawer drawer, bool userChoseRenderer) {
  const bool refreshToWaitFor = refreshHz == 60 || refreshHz < 0;
  if (drawer == Drawer::None) return PresentChoice{true, false};
  if (drawer == Drawer::Processor && !userChoseRenderer) return PresentChoice{true, false};
  return PresentChoice{false, refreshToWaitFor};
}

Drawer DrawerOfOpenGl(const char* rendererName) {
  if (!rendererName) return Drawer::Hardware;
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    const size_t length = std::strlen(software);
    for (const char* at = rendererName; *at; ++at)
      if (strncasecmp(at, software, length) == 0) return Drawer::Processor;
  }
  return Drawer::Hardware;
}

const PicturePlacement& CurrentPlacement() { return gPresent.place; }

PresentPlan PlanPresent() {
  PresentPlan plan;
  const char* chosen = UserRenderer();
  if ((!OnX11() && !OnWayland()) || chosen) {
    plan.route = PresentRoute::Renderer;
  } else if (UserRefusedAcceleration() || KnownToDrawOnTheProcessor()) {
    plan.route = PresentRoute::Own;
  } else {
    plan.route = PresentRoute::Probe;
  }
  // SDL tries OpenGL first, unless the user named another renderer. (Elsewhere than on X11,
  // SDL makes its windows for OpenGL itself where it has OpenGL.)
  plan.openGlWindow = OnX11() && plan.route != PresentRoute::Own &&
                      (!chosen || strncasecmp(chosen, "opengl", 6) == 0);
  return plan;
}

bool StartPresent(const PresentPlan& plan, SDL_Window* window, bool fullScreen, int width,
                  int height, std::string* reason) {
  StopPresent();
  PresentState& s = gPresent;
  s.place = PicturePlacement{window, fullScreen, width, height, SDL_Rect{0, 0, width, height}};
  if (!window) return true;
  Drawer drawer = Drawer::Processor;
  if (plan.route != PresentRoute::Own) {
    MakeRenderer(window);
    drawer = s.renderer ? DrawerOfRenderer(s.renderer) : Drawer::None;
  }
  PresentChoice choice =
      ChoosePresent(RefreshRate(window), drawer, plan.route == PresentRoute::Renderer);
  if (choice.ownPresent && OnWayland()) {
    if (StartWaylandPicture()) {
      if (s.renderer) SDL_DestroyRenderer(s.renderer);
      s.renderer = nullptr;
      s.ownPresent = true;
    } else {
      // The compositor takes no picture from shared memory: a renderer after all, kept
      // whatever draws it.
      if (!s.renderer) MakeRenderer(window);
      choice = ChoosePresent(RefreshRate(window), Drawer::Hardware, true);
    }
  }
  if (!s.renderer && !s.ownPresent && !OnX11()) {
    *reason = std::string("no renderer can draw into the window (") + SDL_GetError() + ")";
    return false;
  }
  if (choice.ownPresent && !s.ownPresent) {
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    s.renderer = nullptr;
    s.ownPresent = StartOwnPresent();
    if (!s.ownPresent) {
      *reason = std::string("the window takes the picture neither from a thread of its own nor "
                            "through SDL's window image (") +
                SDL_GetError() + ")";
      StopPresent();
      return false;
    }
  }
  SetRendererVsync(choice);
  PlacePicture();
  return true;
}

void StopPresent() {
  PresentState& s = gPresent;
  s.sender.reset();  // its thread ends before the window goes
  s.wayland.reset();
  if (s.upscaled) SDL_DestroyTexture(s.upscaled);
  if (s.frame) SDL_DestroyTexture(s.frame);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  s = PresentState{};
}

void PresentWindowResized() {
  if (!gPresent.place.window) return;
  PlacePicture();
  ShowLastPicture(true);
}

void PresentWindowExposed() {
  if (gPresent.place.window) ShowLastPicture(false);
}

void PresentPixels(const uint16_t* pixels, int pitchBytes, int width, int height) {
  PresentState& s = gPresent;
  if (!pixels || width <= 0 || height <= 0 || !s.place.window) return;
  if (width != s.place.pictureWidth || height != s.place.pictureHeight) {
    s.place.pictureWidth = width;
    s.place.pictureHeight = height;
    PlacePicture();  // where the pointer's positions map from
  }
  if (WaylandPicture* wayland = LiveWaylandPicture()) {
    wayland->Send(pixels, pitchBytes, width, height);
    return;
  }
  if (PictureSender* sender = LiveSender()) {
    sender->Send(pixels, pitchBytes, width, height);
    return;
  }
  if (s.ownPresent) {
    PackRows(pixels, pitchBytes, width, height, &s.last);
    s.lastWidth = width;
    s.lastHeight = height;
    PresentIntoWindowImage(false);
    return;
  }
  if (!s.renderer) return;
  if (!s.frame || width != s.frameWidth || height != s.frameHeight) {
    if (s.frame) SDL_DestroyTexture(s.frame);
    if (s.upscaled) SDL_DestroyTexture(s.upscaled);
    s.upscaled = nullptr;
    s.upscaleFactor = 0;
    s.framePresented = false;
    s.frame = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    if (!s.frame) return;
    s.frameWidth = width;
    s.frameHeight = height;
    SDL_SetTextureScaleMode(s.frame, SDL_ScaleModeNearest);
  }
  // The refresh is waited for only when the game asked for the vertical blank before this
  // present; otherwise the picture goes out at once.
  const bool sync = s.vsync && s.syncNextPresent;
  s.syncNextPresent = false;
  if (sync != s.rendererVsync && SDL_RenderSetVSync(s.renderer, sync ? 1 : 0) == 0)
    s.rendererVsync = sync;
  SDL_UpdateTexture(s.frame, nullptr, pixels, pitchBytes);
  s.framePresented = true;
  DrawFrame();
  SDL_RenderPresent(s.renderer);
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
  // A display refreshing at 60 Hz, drawn by a renderer: the present itself waits for the
  // refresh. Without a real refresh (a virtual display reports none) there is nothing to wait
  // for: the frame gate alone paces the frames, rather than a second clock of our own
  // drifting against it.
  if (gPresent.vsync) gPresent.syncNextPresent = true;
}

}  // namespace pf
