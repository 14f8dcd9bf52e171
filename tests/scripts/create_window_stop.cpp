// Put before SDL (LD_PRELOAD) by weston_gone.sh: the program stops itself (SIGSTOP) at the
// call that STOP_AT names, "SDL_CreateWindow:N" or "SDL_ShowWindow:N" (its N-th call of that
// function: SDL_CreateWindow 1 makes the main window, 2 the first box after it), before SDL
// sends the compositor anything for it. The test then stops the compositor too and lets the
// program go on (SIGCONT), so that the compositor's answer never comes: the program is then
// surely waiting inside that call when the compositor is ended, at no timed moment.
// "SDL_InitSubSystem:N" stops it at its N-th start of SDL's video (calls for the other
// subsystems are not counted), inside the guard the program keeps around that start
// (weston_crash_guard.sh).
#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

void StopAtCall(const char* function, std::atomic<int>* calls) {
  const char* at = std::getenv("STOP_AT");
  const size_t length = std::strlen(function);
  const int count = ++*calls;
  if (at && std::strncmp(at, function, length) == 0 && at[length] == ':' &&
      std::atoi(at + length + 1) == count)
    raise(SIGSTOP);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h,
                                        Uint32 flags) {
  using Create = SDL_Window* (*)(const char*, int, int, int, int, Uint32);
  static const Create create = Next<Create>("SDL_CreateWindow");
  static std::atomic<int> calls{0};
  StopAtCall("SDL_CreateWindow", &calls);
  return create(title, x, y, w, h, flags);
}

extern "C" void SDL_ShowWindow(SDL_Window* window) {
  using Show = void (*)(SDL_Window*);
  static const Show show = Next<Show>("SDL_ShowWindow");
  static std::atomic<int> calls{0};
  StopAtCall("SDL_ShowWindow", &calls);
  show(window);
}

extern "C" int SDL_InitSubSystem(Uint32 flags) {
  using Init = int (*)(Uint32);
  static const Init init = Next<Init>("SDL_InitSubSystem");
  static std::atomic<int> calls{0};
  if (flags & SDL_INIT_VIDEO) StopAtCall("SDL_InitSubSystem", &calls);
  return init(flags);
}
