// Loaded into a program with LD_PRELOAD: counts the frames it shows and when. A frame is a
// present that follows an update of a texture (the game's window clear before its first
// picture is not one), an update of the window's own image through SDL, or an image put into a
// window by the program's own X connection (the game's present thread; the puts SDL makes for
// its window image are counted once, as that update). Writes to the
// file named by PRESENT_PROBE_LOG:
//   start <monotonic ns at load>
//   first <monotonic ns of the first frame> <process CPU ns by then>
//   tick <monotonic ns> <frames so far> <process CPU ns>     (about every 250 ms)
//   frame <monotonic ns>      (every frame, when PRESENT_PROBE_EVERY_FRAME is set)
#include <SDL.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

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

thread_local bool gInSdl = false;  // within SDL's own update of a window image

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
  next(renderer);
  gProbe.Presented();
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
