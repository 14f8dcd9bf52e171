// Loaded into a program with LD_PRELOAD: counts the frames it shows and when. A frame is a
// present that follows an update of a texture (the game's window clear before its first
// picture is not one), an update of the window's own image through SDL, an image put into a
// window by the program's own X connection (the game's present thread; the puts SDL makes for
// its window image are counted once, as that update), or a commit of a Wayland surface with a
// buffer attached, made outside a renderer's present (the game's shared-memory present; SDL
// loads the Wayland library itself, so its own requests are not seen here). Writes to the
// file named by PRESENT_PROBE_LOG:
//   start <monotonic ns at load>
//   first <monotonic ns of the first frame> <process CPU ns by then>
//   tick <monotonic ns> <frames so far> <process CPU ns>     (about every 250 ms)
//   frame <monotonic ns>      (every frame, when PRESENT_PROBE_EVERY_FRAME is set)
#include <SDL.h>
#include <dlfcn.h>
#include <wayland-client.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

int64_t Clock(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Probe {
  FILE* log = nullptr;
  bool updated = false;
  bool every = false;  // PRESENT_PROBE_EVERY_FRAME: also a line "frame <ns>" for every frame
  int64_t frames = 0;
  int64_t lastTick = 0;
  std::mutex lock;  // the game's present thread counts too
  Probe() {
    const char* path = std::getenv("PRESENT_PROBE_LOG");
    if (path && *path) log = std::fopen(path, "w");
    const char* all = std::getenv("PRESENT_PROBE_EVERY_FRAME");
    every = all && *all && *all != '0';
    if (log) {
      std::fprintf(log, "start %lld\n", static_cast<long long>(Clock(CLOCK_MONOTONIC)));
      std::fflush(log);
    }
  }
  ~Probe() {
    if (log) std::fclose(log);
  }
  void Presented() {
    std::lock_guard<std::mutex> held(lock);
    if (!updated) return;
    updated = false;
    const int64_t now = Clock(CLOCK_MONOTONIC);
    if (++frames == 1 && log)
      std::fprintf(log, "first %lld %lld\n", static_cast<long long>(now),
                   static_cast<long long>(Clock(CLOCK_PROCESS_CPUTIME_ID)));
    if (every && log) std::fprintf(log, "frame %lld\n", static_cast<long long>(now));
    if (now - lastTick >= 250000000 && log) {
      lastTick = now;
      std::fprintf(log, "tick %lld %lld %lld\n", static_cast<long long>(now),
                   static_cast<long long>(frames),
                   static_cast<long long>(Clock(CLOCK_PROCESS_CPUTIME_ID)));
      std::fflush(log);
    }
  }
} gProbe;

constexpr int kMaxArguments = 20;           // the most a Wayland request carries
thread_local bool gInSdl = false;           // within SDL's own update of a window image
thread_local bool gInPresent = false;       // within a renderer's present (OpenGL's swap commits)
std::atomic<wl_proxy*> gAttached{nullptr};  // the surface a buffer was last attached to

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
  static auto next =
      Next<int (*)(SDL_Texture*, const SDL_Rect*, const void*, int)>("SDL_UpdateTexture");
  gProbe.updated = true;
  return next(texture, rect, pixels, pitch);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  gInPresent = true;
  next(renderer);
  gInPresent = false;
  gProbe.Presented();
}

// Every Wayland request made through the library linked to the program: its arguments read by
// the request's signature and handed on as an array. A surface's commit after a buffer was
// attached to it is a frame.
wl_proxy* wl_proxy_marshal_flags(wl_proxy* proxy, uint32_t opcode, const wl_interface* interface,
                                 uint32_t version, uint32_t flags, ...) {
  static auto next = Next<wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, uint32_t,
                                        uint32_t, wl_argument*)>("wl_proxy_marshal_array_flags");
  // A proxy begins with its object, whose first member is its interface.
  const wl_interface* own = *reinterpret_cast<const wl_interface* const*>(proxy);
  wl_argument args[kMaxArguments]{};
  va_list list;
  va_start(list, flags);
  int count = 0;
  for (const char* at = own->methods[opcode].signature; *at && count < kMaxArguments; ++at) {
    switch (*at) {
      case 'i': args[count++].i = va_arg(list, int32_t); break;
      case 'u': args[count++].u = va_arg(list, uint32_t); break;
      case 'f': args[count++].f = va_arg(list, wl_fixed_t); break;
      case 's': args[count++].s = va_arg(list, const char*); break;
      case 'o': args[count++].o = va_arg(list, wl_object*); break;
      case 'n': args[count++].o = va_arg(list, wl_object*); break;
      case 'a': args[count++].a = va_arg(list, wl_array*); break;
      case 'h': args[count++].h = va_arg(list, int32_t); break;
      default: break;  // a version or a nullable mark
    }
  }
  va_end(list);
  if (own == &wl_surface_interface && !gInPresent) {
    if (opcode == WL_SURFACE_ATTACH && args[0].o) gAttached = proxy;
    if (opcode == WL_SURFACE_COMMIT && gAttached.exchange(nullptr) == proxy) {
      std::lock_guard<std::mutex> held(gProbe.lock);
      gProbe.updated = true;
    }
  }
  wl_proxy* made = next(proxy, opcode, interface, version, flags, args);
  if (own == &wl_surface_interface && opcode == WL_SURFACE_COMMIT) gProbe.Presented();
  return made;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto next =
      Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  gInSdl = true;
  const int result = next(window, rects, count);
  gInSdl = false;
  gProbe.updated = true;
  gProbe.Presented();
  return result;
}

// Xlib's and MIT-SHM's puts, with their types left opaque.
int XShmPutImage(void* display, unsigned long drawable, void* gc, void* image, int srcX, int srcY,
                 int dstX, int dstY, unsigned width, unsigned height, int sendEvent) {
  static auto next = Next<int (*)(void*, unsigned long, void*, void*, int, int, int, int, unsigned,
                                  unsigned, int)>("XShmPutImage");
  const int result =
      next(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height, sendEvent);
  if (!gInSdl) {
    gProbe.updated = true;
    gProbe.Presented();
  }
  return result;
}

int XPutImage(void* display, unsigned long drawable, void* gc, void* image, int srcX, int srcY,
              int dstX, int dstY, unsigned width, unsigned height) {
  static auto next =
      Next<int (*)(void*, unsigned long, void*, void*, int, int, int, int, unsigned, unsigned)>(
          "XPutImage");
  const int result = next(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height);
  if (!gInSdl) {
    gProbe.updated = true;
    gProbe.Presented();
  }
  return result;
}
}
