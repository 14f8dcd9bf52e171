// Put before weston (LD_PRELOAD) by weston_gone.sh: weston stops itself (SIGSTOP) right after
// its first xcb_disconnect, in weston's own process only (its clients and XWayland inherit the
// library and are left alone). At its end weston's window manager is the first to close its X
// connection: XWayland then destroys the windows the manager framed, the game's among them, and
// goes on serving until weston's end breaks its Wayland connection. Stopped there, weston holds
// that gap open for as long as the test wants: the game must tell the display's end coming, at
// no timed moment, rather than take its window for destroyed by another program.
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

struct xcb_connection_t;

extern "C" void xcb_disconnect(xcb_connection_t* connection) {
  using Disconnect = void (*)(xcb_connection_t*);
  // weston loads its modules, and libxcb with them, each in a scope of its own: RTLD_NEXT
  // cannot see the library, which is asked for by its name.
  static void* const xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
  static const Disconnect disconnect =
      reinterpret_cast<Disconnect>(xcb ? dlsym(xcb, "xcb_disconnect") : nullptr);
  if (!disconnect) abort();
  static std::atomic<bool> stopped{false};
  disconnect(connection);
  if (std::strcmp(program_invocation_short_name, "weston") == 0 && !stopped.exchange(true))
    raise(SIGSTOP);
}
